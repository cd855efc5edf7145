/*
 * Serves what a client asks before it plays a character: accounts, the choice of a realm and the
 * entry into the game. The two find functions turn a command's name into a function here. Login
 * and registration end in logIn, which hands out the keys; loginToRealm notes the realm; roleLogin
 * then enters with the existing character or returns an empty record, after which roleRegister can
 * make one. Guesses at a password or phone pass through requireGuess.
 */
#include "realm/entrance.h"

#include <array>
#include <functional>
#include <map>

#include "base/text.h"
#include "native/digest.h"
#include "realm/account.h"
#include "realm/character.h"
#include "realm/error.h"
#include "realm/guide.h"
#include "realm/newcomer.h"
#include "realm/rivals.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

/// Both lead to this process: an account has a character on each, and all characters meet.
constexpr std::array kRealmNames = {"桃园结义", "群雄逐鹿"};
// Realm ids run from 1 to this count, and id 1 is the first name in the array.
constexpr int kRealmCount = kRealmNames.size();
constexpr Guid kFirstPlayerGuid = 1000;
constexpr std::size_t kLongestCharName = 12;
/// Room for an international number written with blanks or dashes.
constexpr std::size_t kLongestPhone = 24;
constexpr std::size_t kGeneratedPasswordBytes = 4;

Json realmRecord(const World& world, int id) {
  return {{"id", std::to_string(id)},
          {"name", kRealmNames.at(id - 1)},
          {"ip", world.address()},
          {"desc", id == 1 ? "新服" : "火爆"}};
}

Json logIn(World& world, const Account& account, const std::string& token) {
  const Record& record = account.record();
  Json reply{{"sig_uid", record.text("sig_uid")},
             {"username", record.text("username")},
             {"auth_key", account.renewAuthKey()},
             {"token", token}};
  // A realm of 0 means that none has been chosen yet; the key is then left out of the reply.
  if (record["realm"] != 0) reply.set("realm", realmRecord(world, account.realm()));
  return reply;
}

/// Refuses with `otherwise` unless the guess is right. A wrong one counts against the account, whose next guesses may
/// then have to wait; one that comes too early is not even looked at.
void requireGuess(World& world, const Account& account, const std::function<bool()>& isRight, Error otherwise) {
  PasswordFailures& failures = world.passwordFailures();
  const Amount sigUid = account.record()["sig_uid"];
  // Failures are kept by account and not by command, so wrong guesses at login, at a password
  // change and at a reset add up. The wait is checked before isRight runs, which is why the test
  // is passed as a function and not as a result.
  failures.checkWait(sigUid, world.now());
  if (!isRight()) {
    failures.fail(sigUid, world.now());
    refuse(otherwise);
  }
  // A right guess wipes out the earlier failures, so that they do not slow down the owner's next
  // slip.
  failures.forget(sigUid);
}

Json login(World& world, const Json& body) {
  const Account account = Account::named(world, body["username"].toText());
  const std::string token = body["token"].toText();
  const std::string password = body["password"].toText();
  // The token is tried first, and a valid one needs no password and touches no failure count.
  const bool byToken = account.hasToken(token);
  if (!byToken) {
    // A token without a password is a stored login that has run out, so it is refused as expired
    // and not counted as a wrong guess. With both empty, the login goes on and fails as a wrong
    // password.
    require(!password.empty() || token.empty(), Error::kLoginExpired);
    requireGuess(
        world, account, [&] { return account.hasPassword(password); }, Error::kWrongPassword);
  }
  // A client that saves its login keeps the token it came with if that was valid; after a login by
  // password it gets a new one.
  if (body["save"].toInt() == 1) return logIn(world, account, byToken ? token : account.renewToken());

  // The client stores and sends whatever token it gets, which would let the next person in without a password.
  account.renewToken();
  return logIn(world, account, "");
}

/// The phone that a player gives, by which a forgotten password can be replaced.
std::string phoneOf(const Json& body) {
  std::string phone = body["phone"].toText();
  // Only the length is checked, and an empty phone passes: register1Key sends none.
  require(characterCount(phone) <= kLongestPhone, Error::kBadAccountForm);
  return phone;
}

Json registerAccount(World& world, const Json& body) {
  // Checked before the account is created, so that a phone that is too long takes no username.
  const std::string phone = phoneOf(body);
  const Account account = Account::create(world, body["username"].toText(), body["password"].toText());
  account.record().set("phone", phone);
  return logIn(world, account, account.renewToken());
}

Json register1Key(World& world, const Json&) {
  std::string username;
  // A player may have chosen such a name himself, so numbers are drawn until one is free. Number 7
  // gives "guest0007", and 12345 gives "guest12345" without cutting.
  do {
    username = fmt::format("guest{:04}", world.nextId("guest"));
  } while (Account::isTaken(world, username));
  const std::string password = randomHex(kGeneratedPasswordBytes);
  Json reply = registerAccount(world, {{"username", username}, {"password", password}});
  // The player has not chosen this password, and this reply is where he learns it.
  reply.set("password", password);
  return reply;
}

Json completeAccount(World& world, const Json& body) {
  const Account account = Account::loggedIn(world, body);
  // The token stands in for the old password, which is not asked for here.
  require(account.hasToken(body["token"].toText()), Error::kLoginExpired);
  account.setPassword(body["password"].toText());
  account.record().set("phone", phoneOf(body));
  return Json::record();
}

/// A token that was stored under the old password no longer logs in.
Json replacePassword(const Account& account, const Json& body) {
  account.setPassword(body["new_password"].toText());
  account.renewToken();
  return Json::record();
}

Json changePassword(World& world, const Json& body) {
  const Account account = Account::named(world, body["username"].toText());
  requireGuess(
      world, account, [&] { return account.hasPassword(body["password"].toText()); }, Error::kWrongPassword);
  return replacePassword(account, body);
}

Json resetPassword(World& world, const Json& body) {
  const Account account = Account::named(world, body["username"].toText());
  const std::string phone = body["phone"].toText();
  // An account may have an empty phone, and an empty guess would equal it; the first test keeps
  // such an account from being reset that way.
  requireGuess(
      world, account, [&] { return !phone.empty() && phone == account.record().text("phone"); }, Error::kNotAllowed);
  return replacePassword(account, body);
}

Json loginToRealm(World& world, const Json& body) {
  const Account account = Account::loggedIn(world, body);
  const int realm = body["realm"].toInt();
  require(realm >= 1 && realm <= kRealmCount, Error::kNoSuchRealm);
  account.record().set("realm", realm);
  return Json::record();
}

Json realmList(World& world, const Json&) {
  Json realms = Json::list();
  for (int id = 1; id <= kRealmCount; ++id) realms.push(realmRecord(world, id));
  return realms;
}

Json notice(World&, const Json&) {
  return {{"notice", Json::list({"【新服开启】天下大势，合久必分。新服“桃园结义”今日开启，恭迎主公！",
                                 "【开服好礼】建号七日之内，每日登录、在线与升级皆有厚礼，名将等您来领。",
                                 "【每日加餐】每天12:00至14:00、18:00至20:00可到活动中吃包子，免费补充体力。"})}};
}

// Shared by login and registration. The role is written out last, so that the reply carries what
// the steps before have changed.
Json enter(const Character& character) {
  character.world().shared("realm").set("last_login", character.guid());
  character.countLoginDay();
  passDoneLessons(character);
  stockLessons(character);
  return character.role().wire();
}

Json roleLogin(World& world, const Json& body) {
  const Guid guid = Account::loggedIn(world, body).guid();
  // A guid of 0 means no character yet, and the empty record tells this to the client.
  return guid == 0 ? Json::record() : enter(world.character(guid));
}

Json roleRegister(World& world, const Json& body) {
  const Account account = Account::loggedIn(world, body);
  const std::string name = body["char_name"].toText();
  const int lord = body["id"].toInt();
  // All the checks come before the first change: one character for the account, a known lord, a
  // fit name and a free one.
  require(account.guid() == 0, Error::kHasCharacter);
  require(lord >= 1 && lord <= kLordCount, Error::kBadParameter);
  require(isFitName(name, kLongestCharName), Error::kBadName);
  // The shared "names" map a name to its owner's guid, and 0 means free. The computer's names are
  // asked for separately.
  require(world.shared("names")[name] == 0 && !isComputerName(name), Error::kNameTaken);

  const Character character(world, kFirstPlayerGuid + world.nextId("character"));
  // The guid stored here is above 0, which is what makes the name count as taken for the next
  // player.
  world.shared("names").set(name, character.guid());
  account.setGuid(character.guid());
  createCharacter(character, name, lord);
  character.role().set("sig_uid", account.record()["sig_uid"]);
  world.options().veteran ? makeVeteran(character) : giveStartingKit(character);
  world.announce(fmt::format("{}揭竿而起，天下又多了一位豪杰！", name));
  return enter(character);
}

// Asks contains first, because at() throws for an unknown name, while the callers are promised
// null.
EntranceCommand findIn(const std::map<std::string, EntranceCommand>& commands, const std::string& name) {
  return commands.contains(name) ? commands.at(name) : nullptr;
}

}  // namespace

EntranceCommand findLoginCommand(const std::string& name) {
  return findIn({{"account.login", login},
                 {"account.register", registerAccount},
                 {"account.register1Key", register1Key},
                 {"account.change", completeAccount},
                 {"account.change_password", changePassword},
                 {"account.reset_password", resetPassword},
                 {"account.loginToRealm", loginToRealm},
                 {"realm.getList", realmList},
                 {"notice.get", notice}},
                name);
}

EntranceCommand findRoleCommand(const std::string& name) {
  return findIn({{"role.login", roleLogin}, {"role.register", roleRegister}, {"notice.get", notice}}, name);
}

}  // namespace tripod::realm
