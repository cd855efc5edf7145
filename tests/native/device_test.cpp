/*
 * Runs a real Native over a temporary home folder and checks what it leaves on disk and what it
 * tells its callbacks. The tests plant or spoil files with replaceFile and symlinks, then go
 * through Native's own walk, token store, login and payment calls, and files() shows what remains.
 * Answers that come on a later frame are fetched with poll() or settle().
 */
#include "base/json.h"
#include "native_fixture.h"

namespace tripod {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST_F(NativeTest, TheWalkAndDeletingStayInTheWritableArea) {
  native.tokenStore().write("secret");
  replaceFile(native.folders().userDefaults, "{}");
  replaceFile(writable() / "items/a.png", "abc");
  fs::create_directory_symlink(home.path(), writable() / "link");
  // Neither link may show up in the walk: one leads to the folder that holds the token, the other
  // to the token itself.
  fs::create_symlink(native.folders().token, writable() / "alias");

  HttpDownload& download = native.httpDownload();
  std::vector<std::string> seen;
  download.doCheckSum(writable(), [&](auto& cksum, auto& path, auto& name) {
    seen.push_back(name + " " + cksum);
    EXPECT_TRUE(download.deleteFile(path));
  });
  EXPECT_THAT(seen, ElementsAre("a.png ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  EXPECT_FALSE(download.deleteFile(native.folders().token));
  EXPECT_FALSE(download.deleteFile(writable() / "link/token.json"));
  EXPECT_THAT(files(), ElementsAre("../token.json", "../user_defaults.json"));
}

TEST_F(NativeTest, TheTokenFileIsPrivateAndSurvivesARestart) {
  const fs::path& file = native.folders().token;
  native.tokenStore().write("secret");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Native({.home = home.path()}, log).tokenStore().read(), "secret");
  native.tokenStore().erase();
  EXPECT_EQ(native.tokenStore().read(), "");

  // JSON cut off in the middle reads as no token, and reading moves the file aside under a new
  // name.
  replaceFile(file, "{\"tok");
  EXPECT_EQ(native.tokenStore().read(), "");
  EXPECT_THAT(files(), ElementsAre("../token.json.damaged"));
}

TEST_F(NativeTest, ATokenOutOfBoundsIsNotKeptAndAFolderInItsPlaceIsSetAside) {
  const fs::path& file = native.folders().token;
  native.tokenStore().write("secret");
  native.tokenStore().write(std::string(TokenStore::kLongestToken + 1, 'x'));
  EXPECT_EQ(native.tokenStore().read(), "") << "nor the one before";

  const std::vector<std::function<void()>> spoilers = {
      [&] {
        replaceFile(file, Json{{"token", std::string(TokenStore::kLongestToken + 1, 'x')}}.dump());
      },
      [&] {
        // Here the token itself is short; the padding alone makes the file too large to accept.
        replaceFile(file, Json{{"token", "t"}, {"pad", std::string(1'000'000, ' ')}}.dump());
      },
      [&] { fs::create_directories(file / "inside"); }};
  for (const auto& spoil : spoilers) {
    // Clears the copy set aside in the round before, so that the check below proves this round
    // made its own.
    fs::remove_all(file.string() + ".damaged");
    spoil();
    EXPECT_EQ(native.tokenStore().read(), "");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    native.tokenStore().write("fresh");
    EXPECT_EQ(native.tokenStore().read(), "fresh");
    // The last spoiler creates a folder at this path, which fails while a regular file is there.
    native.tokenStore().erase();
  }
}

TEST_F(NativeTest, TheLocalChannelAnswersUidZeroOnALaterFrame) {
  std::optional<std::string> uid;
  native.doOpenPlatformLogin([&](const ChannelLogin& login) { uid = login.uid; });
  EXPECT_FALSE(uid);
  native.poll();
  EXPECT_EQ(uid, "0");
}

TEST_F(NativeTest, APaymentIsAnsweredExactlyOnce) {
  std::vector<std::string> answers;
  const auto pay = [&] {
    native.doOpenPlatformPay(
        [&](auto& code, auto& id, auto& stone) { answers.push_back(code + "/" + id + "/" + stone); },
        {.order_id = "A7", .stone = "60"});
  };
  pay();
  PaymentAnswer dialog;
  native.hooks().showPayment = [&](auto&, PaymentAnswer answer) { dialog = std::move(answer); };
  pay();
  dialog(true);
  dialog(false);
  pay();
  // Dropping the dialog's callback unanswered counts as a refusal, hence the second "1//0".
  dialog = nullptr;
  settle();
  EXPECT_THAT(answers, ElementsAre("1//0", "0/A7/60", "1//0"));
}

}  // namespace
}  // namespace tripod
