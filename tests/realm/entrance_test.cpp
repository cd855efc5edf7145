/*
 * Covers the way into a realm: accounts, their passwords and tokens, the choice of a realm and the
 * making of a character. Two visitors share one realm, `me` with an account and a character from
 * the start, and `other`, who begins without either, so that what belongs to one can be tried on
 * the other. Account commands report through `errorno`, and malformed calls through an error
 * envelope.
 */
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class EntranceTest : public RealmTest {
 protected:
  // An `errorno` of 0 becomes `Error{}`, which is how the tests below write success.
  Error errorOf(const std::string& command, const Json& body) {
    return Error{other.account(command, body)["errorno"].toInt()};
  }

  Visitor other{realm};
};

TEST_F(EntranceTest, APasswordOrTheAccountsOwnTokenLogsIn) {
  const Json mine = me.account("account.login", {{"username", "阿斗"}, {"password", "open sesame"}, {"save", 1}});
  const Json theirs = other.account("account.register", {{"username", "b"}, {"password", "x"}});

  EXPECT_EQ(errorOf("account.login", {{"username", "阿斗"}, {"password", "wrong"}}), Error::kWrongPassword);
  EXPECT_EQ(errorOf("account.login", {{"username", "阿斗"}, {"token", ""}}), Error::kWrongPassword);
  // The token is valid, but for another account.
  EXPECT_EQ(errorOf("account.login", {{"username", "阿斗"}, {"token", theirs["token"]}}), Error::kLoginExpired);
  EXPECT_EQ(errorOf("account.login", {{"username", "nobody"}, {"password", "x"}}), Error::kNoSuchAccount);
  // With the account's own token the password is not what decides, so a masked one does no harm.
  EXPECT_EQ(errorOf("account.login", {{"username", "阿斗"}, {"password", "***"}, {"token", mine["token"]}}), Error{});
  EXPECT_EQ(me.refusal("hero.getList"), Error::kLoginExpired) << "a new login ends the one before";
}

TEST_F(EntranceTest, RepeatedWrongPasswordsMakeTheAccountWaitLongerEachTime) {
  const Json right{{"username", "阿斗"}, {"password", "open sesame"}};
  const Json wrong{{"username", "阿斗"}, {"password", "guess"}};
  // These failures are free: each is judged as a wrong password and none starts a wait.
  for (int i = 0; i < PasswordFailures::kFreeFailures; ++i) {
    EXPECT_EQ(errorOf("account.login", wrong), Error::kWrongPassword) << i;
  }
  // Past the free ones, each failure doubles the wait. For 4 seconds, an attempt after 3 is still
  // refused and one after 4 is judged again. Attempts made during the wait must not lengthen it,
  // or the next round would begin with kTooManyFailures.
  for (const Seconds wait : {1, 2, 4}) {
    EXPECT_EQ(errorOf("account.login", wrong), Error::kWrongPassword);
    EXPECT_EQ(errorOf("account.login", right), Error::kTooManyFailures) << "even the right one waits " << wait << " s";
    EXPECT_EQ(errorOf("account.change_password", {{"username", "阿斗"}, {"password", "open sesame"}}),
              Error::kTooManyFailures);
    realm.advance(wait - 1);
    EXPECT_EQ(errorOf("account.login", wrong), Error::kTooManyFailures);
    realm.advance(1);
  }
  EXPECT_EQ(errorOf("account.register", {{"username", "b"}, {"password", "x"}}), Error{}) << "others need not wait";
  EXPECT_EQ(errorOf("account.login", right), Error{});
  EXPECT_EQ(errorOf("account.login", wrong), Error::kWrongPassword) << "a success forgets the failures";
  // That this login passes at once shows that the count began again: the failure just before it
  // was a free one.
  EXPECT_EQ(errorOf("account.login", right), Error{});

  // Each guess comes after the longest wait, so it is judged and counts as a further failure. Were
  // the wait to go on doubling, it would outgrow that pause and the last guess would get
  // kTooManyFailures instead of kNotAllowed.
  for (int i = 0; i < 40; ++i) {
    errorOf("account.reset_password", {{"username", "阿斗"}, {"phone", "guess"}, {"new_password", "r"}});
    realm.advance(PasswordFailures::kLongestWait);
  }
  EXPECT_EQ(errorOf("account.reset_password", {{"username", "阿斗"}, {"phone", "guess"}, {"new_password", "r"}}),
            Error::kNotAllowed)
      << "the wait has a bound";
}

TEST_F(EntranceTest, AOneKeyAccountIsCompletedAndItsPasswordChanged) {
  const Json made = other.account("account.register1Key");
  // The realm makes up the name, password and token here, and the steps below use them. The
  // reference is into `made`, which must stay alive.
  const Json& name = made["username"];
  EXPECT_EQ(errorOf("account.change", {{"password", "mine"}, {"token", "guess"}}), Error::kLoginExpired);
  EXPECT_EQ(errorOf("account.change", {{"password", "mine"}, {"phone", "138"}, {"token", made["token"]}}), Error{});
  // The password made up by the realm ended with the change, so it no longer proves the account.
  EXPECT_EQ(
      errorOf("account.change_password", {{"username", name}, {"password", made["password"]}, {"new_password", "n"}}),
      Error::kWrongPassword);
  EXPECT_EQ(errorOf("account.change_password", {{"username", name}, {"password", "mine"}, {"new_password", "n"}}),
            Error{});
  // A new password also ends the token given out before it.
  EXPECT_EQ(errorOf("account.login", {{"username", name}, {"token", made["token"]}}), Error::kLoginExpired);

  EXPECT_EQ(errorOf("account.reset_password", {{"username", "阿斗"}, {"phone", ""}, {"new_password", "r"}}),
            Error::kNotAllowed);
  // The phone was set by `account.change` above, and it is what allows the reset.
  EXPECT_EQ(errorOf("account.reset_password", {{"username", name}, {"phone", "138"}, {"new_password", "r"}}), Error{});
  EXPECT_EQ(errorOf("account.login", {{"username", name}, {"password", "r"}}), Error{});
}

TEST_F(EntranceTest, ARefusedRegistrationLeavesItsNameFree) {
  EXPECT_EQ(errorOf("account.register", {{"username", "阿斗"}, {"password", "x"}}), Error::kAccountTaken);
  EXPECT_EQ(errorOf("account.register", {{"username", "b"}, {"password", ""}}), Error::kBadAccountForm);
  // Had the refused attempt kept the name, this would answer kAccountTaken.
  EXPECT_EQ(errorOf("account.register", {{"username", "b"}, {"password", "x"}}), Error{});
}

TEST_F(EntranceTest, AnAccountHasOneCharacterOnEachRealm) {
  EXPECT_EQ(me.refusal("role.register", {{"char_name", "新名"}, {"id", 1}}), Error::kHasCharacter);
  EXPECT_EQ(me.account("account.loginToRealm", {{"realm", 9}})["errorno"], static_cast<int>(Error::kNoSuchRealm));
  const Json second = me.account("realm.getList").at(1);
  me.account("account.loginToRealm", {{"realm", second["id"]}});
  // On a realm where the account has no character, the login succeeds and carries nothing else.
  EXPECT_EQ(me.call("role.login"), (Json{{"errorno", 0}}));

  // Names must be free and of a fitting length: the last one has 13 characters and is refused,
  // while 12 pass below. A refusal must leave no character behind, or the next would answer
  // kHasCharacter.
  for (const auto& [name, error] : std::map<std::string, Error>{{"阿斗", Error::kNameTaken},
                                                                {"天下无双", Error::kNameTaken},
                                                                {"", Error::kBadName},
                                                                {"一二三四五六七八九十一二三", Error::kBadName}}) {
    EXPECT_EQ(me.refusal("role.register", {{"char_name", name}, {"id", 1}}), error) << name;
  }
  // Lord 5 does not exist, while 4 is accepted and becomes the character's first hero.
  EXPECT_EQ(me.refusal("role.register", {{"char_name", "新名"}, {"id", 5}}), Error::kBadParameter);
  me.call("role.register", {{"char_name", "一二三四五六七八九十一二"}, {"id", 4}});
  EXPECT_EQ(me.call("hero.getList").at(0)["hero_id"], "4");
  // The login gives back the realm entered last, not the first one.
  EXPECT_EQ(me.account("account.login", {{"username", "阿斗"}, {"password", "open sesame"}})["realm"], second);
}

TEST_F(EntranceTest, AGameCommandNeedsItsOwnKeyAndCharacter) {
  other.enter("别人");
  EXPECT_EQ(me.refusal("hero.getList", {{"auth_key", ""}}), Error::kLoginExpired);
  // A key goes with its own character: the other visitor's key fails as a login, and his guid
  // under my key as a character.
  EXPECT_EQ(me.refusal("hero.getList", {{"auth_key", other.login["auth_key"]}}), Error::kLoginExpired);
  EXPECT_EQ(me.refusal("hero.getList", {{"guid", other.login["guid"]}}), Error::kNoSuchCharacter);
  EXPECT_EQ(Visitor(realm).refusal("role.login"), Error::kLoginExpired);
}

TEST_F(EntranceTest, AnUnknownCommandOrABadBodyGetsAnErrorEnvelope) {
  // A command must also come through its own service, so the last two, which are known elsewhere,
  // count as unknown.
  for (const char* target :
       {"", "project1", "project1.no.such", "project1.account.login", "loginService1.hero.getList"}) {
    EXPECT_EQ(me.send(target)["error"]["code"], static_cast<int>(Error::kUnknownCommand)) << target;
  }
  for (const char* body : {"", "{", "7", "[1]", "\xff"}) {
    // The body goes in as raw text, since these are not bodies a request would be built with.
    // `value()` requires the reply itself to be valid JSON, whatever was sent.
    const Json reply = Json::parse(realm.answer("loginService1.realm.getList", body)).value();
    EXPECT_EQ(reply["error"]["code"], static_cast<int>(Error::kBadParameter)) << body;
  }
}

}  // namespace
}  // namespace tripod::realm
