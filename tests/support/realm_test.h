#pragma once

#include <gmock/gmock.h>

#include "base/clock.h"
#include "realm/character.h"
#include "realm/error.h"
#include "realm/realm.h"
#include "realm/world.h"

namespace tripod::realm {

/// Speaks to a stand-in as one player would, without HTTP and without a client.
class Visitor {
 public:
  explicit Visitor(Realm& realm) : realm_(&realm) {}

  /// The whole reply to a target. The fields of the login so far are added where the body has none.
  Json send(const std::string& target, Json body = Json::record(), bool retry = false) {
    for (const auto& [field, value] : login.fields()) {
      if (!body.has(field)) body.set(field, value);
    }
    return Json::parse(realm_->answer(target, body.dump(), retry)).value();
  }

  /// `retval` of a game command sent again as the client's retry.
  Json retry(const std::string& command, Json body = Json::record()) {
    return send("project1." + command, std::move(body), true)["retval"];
  }

  /// `retval` of a command of the login server.
  Json account(const std::string& command, Json body = Json::record()) {
    return remember(send("loginService1." + command, std::move(body))["retval"]);
  }

  /// `retval` of a game command, which must succeed.
  Json call(const std::string& command, Json body = Json::record()) {
    const Json reply = send("project1." + command, std::move(body));
    EXPECT_EQ(reply["error"]["code"].toInt() + reply["retval"]["errorno"].toInt(), 0) << command << " failed";
    return command.starts_with("role.") ? remember(reply["retval"]) : reply["retval"];
  }

  /// The `errorno` of a game command; `Error{}` when it succeeds.
  Error refusal(const std::string& command, Json body = Json::record()) {
    return Error{send("project1." + command, std::move(body))["retval"]["errorno"].toInt()};
  }

  /// Registers an account and a character of that name, and returns the role.
  Json enter(const std::string& name) {
    account("account.register", {{"username", name}, {"password", "open sesame"}});
    return call("role.register", {{"char_name", name}, {"id", 1}});
  }

  /// `sig_uid`, `auth_key` and `guid`, as far as they are known.
  Json login = Json::record();

 private:
  Json remember(const Json& retval) {
    for (const char* field : {"sig_uid", "auth_key", "guid"}) {
      if (retval.has(field)) login.set(field, retval[field]);
    }
    return retval;
  }

  Realm* realm_;
};

/// A stand-in on a clock that stands still, with `me` logged in to a new character.
class RealmTest : public testing::Test {
 protected:
  /// Noon of a Monday, in UTC.
  static constexpr Seconds kStart = 1'780'315'200;

  explicit RealmTest(bool veteran = false) : realm({.veteran = veteran, .clock = &clock}) { me.enter("阿斗"); }
  void TearDown() override { EXPECT_THAT(realm.faults(), testing::IsEmpty()); }

  void setRole(const Json& fields) {
    realm.editCharacter([&](const Character& character) { character.role().set(fields); });
  }

  ManualClock clock{kStart};
  Realm realm;
  Visitor me{realm};
};

class VeteranRealmTest : public RealmTest {
 protected:
  VeteranRealmTest() : RealmTest(true) {}
};

}  // namespace tripod::realm
