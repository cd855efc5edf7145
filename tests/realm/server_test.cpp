#include "realm/server.h"

#include "base/files.h"
#include "base/temporary_folder.h"
#include "native/digest.h"
#include "native/native.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerTest : public testing::Test {
 protected:
  void settle() {
    while (native.inFlight() > 0) {
      native.waitForProgress();
      native.poll();
    }
  }

  /// The body of a successful answer, else its status.
  std::string get(const std::string& url) {
    std::string answer;
    native.httpDownload().doGet(
        url, "", "", [&](int status, auto& body) { answer = status == 200 ? body : std::to_string(status); }, nullptr,
        false);
    settle();
    return answer;
  }

  TemporaryFolder folder;
  const std::filesystem::path stateFile = folder.path() / "state/realm.json";
  Log log;
  Native native{{.home = folder.path() / "home"}, log};
};

TEST_F(ServerTest, TheGatewayListsRealmsAtItsOwnAddress) {
  Server server;
  Json realms;
  native.amfHttpClient().doPost(server.url() + "amfphp/gateway.php", "loginService100.realm.getList", "{}",
                                [&](auto& text) { realms = Json::parse(text).value()["retval"]; });
  settle();
  const std::string address = realms.at(0)["ip"].toText();
  EXPECT_EQ("http://" + address + "/", server.url());
  EXPECT_THROW(Server({.port = std::stoi(address.substr(address.find(':') + 1))}), std::runtime_error);
  EXPECT_EQ(get(server.url() + "patch.php"), "[]");
  EXPECT_EQ(Json::parse(get(server.url() + "assets.php")).value()["size"], 0);
  EXPECT_EQ(get(server.url() + "static/CMakeLists.txt"), "404");
}

TEST_F(ServerTest, TheFileServerOffersItsFolderAndNothingElse) {
  const auto files = folder.path() / "static";
  replaceFile(files / "assets9.zip", "old");
  replaceFile(files / "assets10.zip", "newest");
  replaceFile(files / "items/1.png", "picture");
  replaceFile(folder.path() / "secret", "secret");
  std::filesystem::create_symlink(folder.path() / "secret", files / "link");
  Server server({.staticFolder = files});

  const Json pack = Json::parse(get(server.url() + "assets.php?platform=local&v=100")).value();
  EXPECT_EQ(pack["version"], 10);
  EXPECT_EQ(get(pack["url"].toText()), "newest");
  EXPECT_EQ(Json::parse(get(server.url() + "patch.php?patch_code=0")),
            Json::list({Json{{"filename", "1.png"}, {"path", "items/"}, {"size", 7}, {"cksum", checksum("picture")}}}));
  EXPECT_EQ(get(server.url() + "static/items/1.png"), "picture");
  for (const std::string& path :
       {std::string("..%2Fsecret"), std::string("link"), (folder.path() / "secret").string()}) {
    EXPECT_EQ(get(server.url() + "static/" + path), "404") << path;
  }
}

TEST_F(ServerTest, WhatWasAnsweredIsOnDiskWithoutItsSecrets) {
  Realm first({.stateFile = stateFile});
  Visitor me(first);
  const Json account = me.account("account.register", {{"username", "a"}, {"password", "open sesame"}});
  me.call("role.register", {{"char_name", "阿斗"}, {"id", 2}});
  me.call("guide.save", {{"pos", 2}});

  const std::string state = readFile(stateFile).value();
  for (const std::string& secret :
       {std::string("open sesame"), account["token"].toText(), account["auth_key"].toText()}) {
    EXPECT_THAT(state, Not(HasSubstr(secret)));
  }
  Realm second({.stateFile = stateFile});
  Visitor again(second);
  again.login = me.login;
  EXPECT_THAT(again.call("role.login")["first_guide"].toText(), testing::StartsWith("010"));
}

TEST_F(ServerTest, ACommandThatCannotBeSavedFailsAndChangesNothing) {
  Realm realm({.stateFile = stateFile});
  Visitor me(realm);
  me.enter("阿斗");
  std::filesystem::remove_all(stateFile.parent_path());
  replaceFile(stateFile.parent_path(), "a file where the folder was");
  EXPECT_EQ(me.send("project1.guide.save", {{"pos", 1}})["error"]["code"], static_cast<int>(Error::kCannotSave));

  std::filesystem::remove(stateFile.parent_path());
  EXPECT_THAT(me.call("guide.save", {{"pos", 2}})["first_guide"].toText(), testing::StartsWith("010"));
}

TEST_F(ServerTest, ADamagedStateFileIsNotOverwritten) {
  replaceFile(stateFile, "{\"account");
  EXPECT_THROW(Realm({.stateFile = stateFile}), std::runtime_error);
}

}  // namespace
}  // namespace tripod::realm
