#include <zip.h>

#include "base/files.h"
#include "engine/user_defaults.h"
#include "features/login/auto_update.h"
#include "native/digest.h"
#include "native/path_inside.h"
#include "scripted_server.h"
#include "support/game.h"

namespace tripod {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

void writePack(const fs::path& file, const std::map<std::string, std::string>& entries) {
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content] : entries) {
    // The 0 after the size leaves the buffer with its owner, and libzip reads it as late as
    // zip_close, so the strings in `entries` must stay alive and unchanged until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

fs::path writable(const Driver& driver) {
  return driver.client().native().folders().writable;
}

std::vector<std::string> files(const Driver& driver) {
  std::vector<std::string> names;
  for (const fs::path& file : plainFilesBelow(writable(driver)))
    names.push_back(file.lexically_relative(writable(driver)));
  return names;
}

/// The client against the stand-in's own file server.
class Updaters : public testing::Test {
 protected:
  // Must stand before `game`, whose initialiser takes this path; the folder then also outlives the
  // game.
  TemporaryFolder served;
  Game game{Lord::kVeteran, {.realm = {.staticFolder = served.path()}}};
};

TEST_F(Updaters, InstallAPackOnceAndMakeTheFilesAgreeWithTheList) {
  const Json manifest{{"packed/kept.txt", Json{{"sum", checksum("kept")}}}};
  writePack(served.path() / "assets7.zip",
            {{"qx_assets.json", manifest.dump()}, {"packed/kept.txt", "kept"}, {"packed/unlisted.txt", "x"}});
  replaceFile(served.path() / "version.txt", "v2.0 build 800\n");
  // The same content lies under b/ on the client. Content counts here, not the path, so
  // b/moved.txt stays and no a/moved.txt appears. a/stale.txt has one path on both sides but
  // different content, so it is replaced.
  replaceFile(served.path() / "a/moved.txt", "same");
  replaceFile(served.path() / "a/stale.txt", "new");
  replaceFile(writable(game) / "b/moved.txt", "same");
  replaceFile(writable(game) / "a/stale.txt", "old");

  game.open("update");
  game.until("lbl_version");
  EXPECT_EQ(game.window(), "game_enter");
  EXPECT_EQ(game.text("lbl_version"), "v2.0 build 800(100)");
  EXPECT_THAT(files(game),
              ElementsAre("a/stale.txt", "b/moved.txt", "packed/kept.txt", "qx_assets.json", "version.txt"));
  EXPECT_EQ(readFile(writable(game) / "a/stale.txt"), "new");
  EXPECT_EQ(game.client().defaults().get("assets"), "7");
  EXPECT_EQ(game.client().defaults().get("patch_code"), "0");

  // Number 7 is already recorded, so the restart must not install the pack again. If it did, this
  // broken file would keep the start button from showing.
  replaceFile(served.path() / "assets7.zip", "would not unpack");
  game.restart();
  game.open("game_enter");
  EXPECT_TRUE(game.isVisible("btn_start"));
}

TEST_F(Updaters, APackThatComesLaterInTheRunSurvivesAndForgetsTheEarlierLogin) {
  game.enterGame("game_enter");
  const Json manifest{{"late.txt", Json{{"sum", checksum("late")}}}};
  writePack(served.path() / "assets1.zip", {{"qx_assets.json", manifest.dump()}, {"late.txt", "late"}});
  // The pack appeared after the login, so this second visit installs it. The level drops to 0 with
  // the old player data and is 60 again after the next login.
  game.open("game_enter");

  EXPECT_THAT(files(game), ElementsAre("late.txt", "qx_assets.json"));
  EXPECT_EQ(game.player().level(), 0);
  game.tap("notice_wnd/btn_close");
  game.tap("btn_start");
  EXPECT_EQ(game.player().level(), 60);
}

TEST_F(Updaters, APackThatLeavesTheWritableAreaIsADeadEnd) {
  writePack(served.path() / "assets1.zip", {{"../escaped.txt", "x"}});
  game.open("game_enter");
  EXPECT_EQ(game.text("pnl_progress/lbl_msg"), "资源解析失败");
  EXPECT_FALSE(fs::exists(writable(game) / "../escaped.txt"));
  EXPECT_EQ(game.client().defaults().get("assets"), "");
}

/// The client against a server that misbehaves.
class HostileUpdates : public testing::Test {
 protected:
  HostileUpdates() { server.serve("assets.php", R"({"size": 0})"); }
  // Runs after the test body while `driver` still exists, so a logged report fails the test that
  // caused it.
  ~HostileUpdates() override { EXPECT_THAT(driver.log().reports(), IsEmpty()); }

  // The sum and size come from the `content` given here, not from what the server sends. Passing
  // other content makes a download that does not match its entry.
  static Json entry(const std::string& path, const std::string& name, const std::string& content) {
    return {{"path", path}, {"filename", name}, {"cksum", checksum(content)}, {"size", content.size()}};
  }

  std::string messageAtStart() {
    driver.restart();
    driver.open("game_enter");
    EXPECT_FALSE(driver.isVisible("btn_start"));
    return driver.text("messagebox/lbl_msg");
  }

  ScriptedServer server;
  Driver driver{{.native = {.serverUrl = server.url()}, .logSink = [](std::string_view) {}}};
};

TEST_F(HostileUpdates, AnAnswerOfTheWrongFormDeletesNothingAndOffersRetryOrExit) {
  replaceFile(writable(driver) / "kept.txt", "x");
  const std::map<std::string, std::vector<std::string>> answers{
      {"assets.php", {"<html>", "[]", R"({"size": "many"})"}},
      {"patch.php", {"<html>", "{}", "null", "[1]", R"([{"filename": "a"}])"}}};
  for (const auto& [page, bodies] : answers) {
    for (const std::string& body : bodies) {
      // The map runs through assets.php first. Without this reset its last broken answer would
      // still be in place during the patch.php cases.
      server.serve("assets.php", R"({"size": 0})");
      server.serve(page, body);
      EXPECT_EQ(messageAtStart(), "主公，网络连接失败，请稍后再试！") << page << " " << body;
      EXPECT_THAT(files(driver), ElementsAre("kept.txt"));
    }
  }
  driver.tap("messagebox/btn_cancel");
  EXPECT_TRUE(driver.hasQuit());

  messageAtStart();
  // An empty list is a proper answer, so now the check does delete kept.txt. The file outlived the
  // earlier answers because they were refused, not because the check spares it.
  server.serve("patch.php", "[]");
  driver.tap("messagebox/btn_ok");
  driver.until("btn_start");
  EXPECT_THAT(files(driver), IsEmpty());
}

TEST_F(HostileUpdates, ABadPatchStopsTheStepAndLeavesNoFile) {
  server.serve("static/good.txt", "good");
  server.serve("static/cut.txt", "whole file", 4);
  // This file exists where static/../escaped.txt leads, and its sum fits the entries below. The
  // climbing entries must therefore fail because of their path, not because of a missing download.
  server.serve("escaped.txt", "x");
  for (const Json& bad :
       {entry("", "cut.txt", "whole file"), entry("", "good.txt", "other content"), entry("", "missing.txt", "x"),
        entry("../", "escaped.txt", "x"), entry("", "../escaped.txt", "x"), entry("/", "escaped.txt", "x")}) {
    server.serve("patch.php", Json::list({bad, entry("", "good.txt", "good")}).dump());
    EXPECT_EQ(messageAtStart(), "资源下载失败，请稍后重试！") << bad.dump();
    EXPECT_THAT(files(driver), IsEmpty());
  }
  EXPECT_FALSE(fs::exists(writable(driver) / "../escaped.txt"));
}

TEST_F(HostileUpdates, TheCheckDeletesNothingBehindALink) {
  TemporaryFolder elsewhere;
  replaceFile(elsewhere.path() / "precious.txt", "x");
  fs::create_directory_symlink(elsewhere.path(), writable(driver) / "folder");
  fs::create_symlink(elsewhere.path() / "precious.txt", writable(driver) / "file.txt");
  // An ordinary unlisted file, whose removal proves that the deletion ran while the links' targets
  // were left alone.
  replaceFile(writable(driver) / "stale.txt", "x");
  server.serve("patch.php", "[]");
  driver.open("game_enter");
  driver.until("btn_start");
  EXPECT_THAT(files(driver), IsEmpty());
  EXPECT_EQ(readFile(elsewhere.path() / "precious.txt"), "x");
}

TEST_F(HostileUpdates, EachPatchFileIsCountedAndALaterStartCountsFromOneAgain) {
  messageAtStart();
  const auto showFile = [this](const std::string& file) {
    driver.client().signals().emit(PatchProgress{100, file});
    return driver.text("pnl_progress/lbl_msg");
  };
  driver.client().signals().emit(PatchStarted{});
  for (const std::string file : {"1/3", "2/3", "3/3"}) {
    EXPECT_EQ(showFile(file), "正在载入资源更新：" + file + "...100%");
  }
  // The last file shown was 3/3. After this new start, 1/3 must appear with no count carried over.
  driver.open("game_enter");
  EXPECT_EQ(showFile("1/3"), "正在载入资源更新：1/3...100%");
}

TEST_F(HostileUpdates, ABadPackIsNotRecordedAsInstalled) {
  server.serve("pack", "whole file", 4);
  for (const Json& version : {Json(3), Json("/../../escaped")}) {
    server.serve("assets.php", Json{{"size", 10}, {"version", version}, {"url", server.url() + "pack"}}.dump());
    EXPECT_EQ(messageAtStart(), "更新失败，请稍后重试！");
    EXPECT_THAT(files(driver), IsEmpty());
    EXPECT_EQ(driver.client().defaults().get("assets"), "");
  }
}

}  // namespace
}  // namespace tripod
