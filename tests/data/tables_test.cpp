/*
 * Checks which of two folders a table file is read from, and how error texts and random names are
 * looked up in tables filled by hand.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include "base/asset_loader.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/temporary_folder.h"
#include "data/table_file.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TableFile, ADamagedPatchIsNamedAndTheShippedTableUsed) {
  const TemporaryFolder shipped;
  const TemporaryFolder writable;
  const AssetLoader assets(shipped.path(), writable.path());
  std::vector<std::string> lines;
  Log log([&](std::string_view line) { lines.emplace_back(line); });
  const auto nameWithPatch = [&](const char* patch) {
    // Cleared on each call, so each damaged patch below has to log a line of its own.
    lines.clear();
    replaceFile(writable.path() / "data/BasicItems.json", patch);
    return readTableFile(assets, log, "BasicItems", TableShape::kRowsById).at(0)["name"].toText();
  };

  // With no shipped table to turn to, the reader still returns something whose first row has an
  // empty name.
  EXPECT_EQ(nameWithPatch("["), "");
  EXPECT_THAT(log.reports(), ElementsAre(HasSubstr("BasicItems")));

  replaceFile(shipped.path() / "data/BasicItems.json", R"([{"id": "1", "name": "shipped"}])");
  EXPECT_EQ(nameWithPatch(R"([{"id": "1", "name": "patched"}])"), "patched");
  for (const char* damaged : {"[{", "[]", R"({"id": "1"})", "[1]", R"([{"id": "2"}])"}) {
    EXPECT_EQ(nameWithPatch(damaged), "shipped") << damaged;
    EXPECT_THAT(lines, ElementsAre(HasSubstr("BasicItems")));
  }
}

TEST(Tables, EveryErrorCodeHasAText) {
  Tables tables;
  tables.BasicErrorMsg = {{"-1", "断线"}, {"4", "未知错误！"}};
  EXPECT_EQ(tables.errorText(-1, "other"), "断线");
  EXPECT_EQ(tables.errorText("77", "other"), "other");
  // Without a fallback, an unlisted code gives the text stored under 4, followed by the code in
  // brackets.
  EXPECT_EQ(tables.errorText(77), "未知错误！(77)");
}

TEST(Tables, ARandomNameStartsWithTheFamilyName) {
  Tables tables;
  tables.BasicFullnames = {{"云"}, {"婵"}, {"赵"}};
  Random random(1);
  // The third entry comes first and the second follows.
  EXPECT_EQ(tables.randomName(2, random), "赵婵");
}

}  // namespace
}  // namespace tripod
