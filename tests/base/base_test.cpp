/*
 * Pins down how the base library treats awkward input: loosely typed or broken JSON, bad UTF-8,
 * paths that lead out of the asset folders, callbacks that outlive their scope and calls that
 * throw. The tests build their own objects and can run in any order. The count of JSON comparisons
 * is shared by the whole program, so its test measures a difference.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "base/asset_loader.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/temporary_folder.h"
#include "base/text.h"

namespace tripod {
namespace {

using testing::ElementsAre;

TEST(Json, ReadsWhateverAServerSends) {
  const Json reply = *Json::parse(R"({"a": "12", "b": 1.5, "c": [], "d": null, "e": 1e300, "f": "12x"})");
  EXPECT_EQ(reply["a"].toInt(), 12);
  EXPECT_EQ(reply["b"].toText(), "1.5");
  // Neither the missing field nor the index past the end is an error, so the default of 7 comes
  // through the whole chain.
  EXPECT_EQ(reply["c"]["missing"].at(3).toInt(7), 7);
  EXPECT_FALSE(reply.has("d"));
  // Too large for an int, 1e300 is held to a limit instead of overflowing.
  EXPECT_EQ(reply["e"].toInt(), 1'000'000'000);
  EXPECT_EQ(reply["f"].optNumber(), std::nullopt);
}

TEST(Json, RefusesBrokenText) {
  // The brackets match, so this text is refused for its depth alone.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "\"\xff\"", "{} x", deep}) {
    EXPECT_FALSE(Json::parse(text));
  }
}

TEST(Json, WritesWholeNumbersBareAndOthersUnrounded) {
  const Json body{{"id", 3}, {"power", 0.1 + 0.2}, {"name", "\xff"}, {"ids", Json::list({1, "2"})}};
  EXPECT_EQ(body.dump(), R"({"id":3,"power":0.30000000000000004,"name":"�","ids":[1,"2"]})");
}

TEST(Json, WritesTextAsItWasRead) {
  const std::string text =
      R"({"a":"\"\\\b\f\n\r\t\u0001\u001f/","赵云":"😀","list":[[],{},null,true,-1.5e-07,12345678901]})";
  EXPECT_EQ(Json::parse(text)->dump(), text);
  // The first bad sequence encodes a surrogate, the second a value above U+10FFFF. Each bad byte
  // becomes one replacement character, hence three and four. The literal is split because `\x80b`
  // would be read as one longer hex escape.
  EXPECT_EQ(Json("a\xed\xa0\x80"
                 "b\xf4\x90\x80\x80")
                .dump(),
            "\"a���b����\"");
  // A repeated key keeps its first place and takes the last value.
  EXPECT_EQ(Json({{"a", 1}, {"b", 2}, {"a", 3}}).dump(), R"({"a":3,"b":2})");
}

TEST(Json, ReadsAndWritesAHugeRecordInBoundedWork) {
  constexpr int kKeys = 160'000;
  std::string text = "{";
  for (int key = 0; key < kKeys; ++key) text += fmt::format(R"("k{}":"{}",)", key, key);
  // Closes the list after the loop's trailing comma, and repeats a key from near the start.
  text += R"("k7":"last"})";

  const std::uint64_t before = Json::comparisons();
  const Json reply = Json::parse(text).value();
  const std::string written = reply.dump();
  EXPECT_EQ(Json::parse(written), reply);
  // The limit is 3,200,000 for two parses, one dump and one equality check. Comparing each key
  // with all earlier ones would take about 12.8 billion for a single parse.
  EXPECT_LT(Json::comparisons() - before, 20 * kKeys);

  EXPECT_EQ(reply.fields().size(), kKeys);
  EXPECT_EQ(reply["k7"], "last");
  EXPECT_EQ(reply["k159999"].toInt(), 159'999);
  EXPECT_EQ(written.substr(0, 24), R"({"k0":"0","k1":"1","k2":)");
}

TEST(Json, KeepsFindingFieldsAsTheyComeAndGo) {
  Json record = Json::record();
  for (int key = 0; key < 100; ++key) record.set(std::to_string(key), key);
  // Takes out every second field, so a lookup that relied on old positions would now miss or find
  // the wrong one.
  for (int key = 0; key < 100; key += 2) record.erase(std::to_string(key));
  record.field("7") = "seven";
  EXPECT_EQ(record.fields().size(), 50);
  EXPECT_EQ(record["7"], "seven");
  EXPECT_EQ(record["99"], 99);
  EXPECT_FALSE(record.has("98"));

  Json shuffled = Json::record();
  // Filled in reverse, to show that equality ignores the order of fields.
  for (auto field = record.fields().rbegin(); field != record.fields().rend(); ++field) {
    shuffled.set(field->first, field->second);
  }
  EXPECT_EQ(shuffled, record);
  shuffled.set("99", 100);
  EXPECT_NE(shuffled, record);
}

TEST(Text, CountsCharactersAndSurvivesBadBytes) {
  EXPECT_EQ(firstCharacters("赵a😀云", 3), "赵a😀");
  // One replacement per bad byte: two for the character cut short by "!", two for the overlong
  // zero.
  EXPECT_EQ(decodeUtf8("\xe8\xb5!\xc0\x80"), U"��!��");
  EXPECT_THAT(split("1,,2,", ","), ElementsAre("1", "", "2", ""));
  // Rounded for display, unlike `dump`, which writes 0.30000000000000004.
  EXPECT_EQ(numberToText(0.1 + 0.2), "0.3");
}

TEST(AssetLoader, PrefersPatchesAndStaysInItsFolders) {
  const TemporaryFolder folder;
  replaceFile(folder.path() / "shipped/a/x", "old");
  replaceFile(folder.path() / "patches/a/x", "new");
  replaceFile(folder.path() / "secret", "secret");
  const AssetLoader assets(folder.path() / "shipped", folder.path() / "patches");

  EXPECT_EQ(assets.read("a/x"), "new");
  EXPECT_EQ(assets.readShipped("a/x"), "old");
  // From "shipped" or "patches" this path leads to the file "secret", which exists, so only the
  // check of the path can refuse it.
  EXPECT_FALSE(assets.read("a/../../secret"));
  EXPECT_FALSE(assets.read((folder.path() / "secret").string()));
}

TEST(Scope, SilencesWhatWasBoundBeforeAReset) {
  Scope scope;
  int sum = 0;
  const auto add = scope.bind([&](int amount) { sum += amount; });
  add(1);
  scope.reset();
  add(10);
  EXPECT_EQ(sum, 1);
}

TEST(Log, ReportsWhatAGuardedCallThrows) {
  Log log([](std::string_view) {});
  EXPECT_FALSE(log.guard([] { throw std::runtime_error("broken"); }));
  EXPECT_THAT(log.reports(), ElementsAre("broken"));
}

}  // namespace
}  // namespace tripod
