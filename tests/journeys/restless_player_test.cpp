// Seeded random play on a veteran account.

#include "journeys/restless_player.h"
#include "data/fields.h"
#include "model/calendar.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_mice.h"
#include "model/role_quest.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "proxy/account_proxy.h"

namespace tripod {
namespace {

constexpr int kShards = 8;
constexpr int kUsualTrials = kShards;
constexpr int kMovesPerTrial = 2000;
constexpr int kMovesAfterLeavingTheGame = 30;
constexpr double kShareOfPoorLords = 0.3;

/// In a fixed order, and without stacks that have run out.
std::multiset<std::string> listed(const Json& records) {
  std::multiset<std::string> lines;
  for (const Json& record : records.items()) {
    if (record["amount"].toInt(1) != 0) lines.insert(record.dump());
  }
  return lines;
}

/// Today's incense, donations and salary are read anew at every look at the legion, so once a day has passed the
/// client may still hold yesterday's; `sinceDay` is the midnight of the day that play began. The boss opens, closes
/// and is worn down by the computer members on the server's clock, which the client also learns at its next look; and
/// an applicant that the leader admits joins the member list while the member count waits for that look.
std::string legionOf(const Player& player, Seconds sinceDay, bool admitted) {
  if (!player.juntuan.info) return "none";
  LegionInfo legion = *player.juntuan.info;
  if (midnightOf(player.now()) != sinceDay) legion.shangxiang = legion.gold_add = legion.stone_add = legion.daily = 0;
  legion.boss_id = legion.boss_level = 0;
  legion.boss = {};
  if (admitted) legion.number = 0;
  return writeRecord(legion).dump();
}

std::map<std::string, std::multiset<std::string>> possessions(const Player& player, Seconds sinceDay, bool admitted) {
  const Role& role = player.role;
  return {{"currencies",
           {fmt::format("gold {} stone {} honour {} vip {} ({})", role.gold, role.stone, role.honour, role.vip,
                        role.vip_exp)}},
          {"heroes", listed(player.heros.toJson())},
          {"equipment", listed(player.equip.toJson())},
          {"mounts", listed(player.horse.toJson())},
          {"moves", listed(player.skills.toJson())},
          {"stratagems", listed(player.mice.toJson()["list"])},
          {"items", listed(player.items.toJson())},
          {"soldiers", listed(player.soldier.toJson())},
          {"lineup", {player.troops.toJson().dump()}},
          {"legion", {legionOf(player, sinceDay, admitted)}},
          {"legion skills", {role.guild_skills.text()}},
          {"quests", {writeRecord(player.quest.info).dump()}}};
}

std::vector<std::string> onlyIn(const std::multiset<std::string>& these, const std::multiset<std::string>& those) {
  std::vector<std::string> difference;
  std::ranges::set_difference(these, those, std::back_inserter(difference));
  return difference;
}

void logInAgain(Game& game) {
  game.restart();
  game.login();
}

/// The password that the stand-in holds for each account, as its player was told it or chose it.
using Passwords = std::map<std::string, std::string>;

void notePassword(Passwords& passwords, const Game& game, const Network::Request& request, const std::string& text) {
  const Json reply = Json::parse(text).value_or(Json());
  if (reply["error"]["code"].toInt() != 0 || reply["retval"]["errorno"].toInt() != 0) return;
  const Json& body = request.body;
  if (request.command == "account.register1Key") {
    passwords[reply["retval"]["username"].toText()] = reply["retval"]["password"].toText();
  } else if (request.command == "account.register") {
    passwords[body["username"].toText()] = body["password"].toText();
  } else if (request.command == "account.change") {
    passwords[game.player().account.username] = body["password"].toText();
  } else if (request.command == "account.change_password") {
    passwords[body["username"].toText()] = body["new_password"].toText();
  }
}

/// A password typed wrong at the login popup has let the stored token go, so that the next start asks for the
/// password: the player types the one he knows, as he would.
void logInToTheStoredAccount(Game& game, const Passwords& passwords) {
  const auto known = passwords.find(game.get<AccountProxy>().storedName());
  game.restart();
  game.login(known == passwords.end() ? "" : known->second);
}

/// Leaves enough for a purchase or two and a gap in the lineup, so that refusals and empty places come up as well.
void impoverish(Game& game) {
  game.realm().editCharacter([](const realm::Character& me) {
    me.role().set({{"gold", 20'000}, {"stone", 120}, {"honour", 300}, {"action_point", 7}, {"order", 1}, {"hay", 1}});
    me.troops().child(me.troops().size()).erase();
  });
  logInAgain(game);
}

void playRestlessly(Trial& trial, RestlessPlayer& player) {
  Game& game = trial.game();
  Random& random = trial.random();
  for (int move = 0; move < kMovesPerTrial; ++move) {
    if (player.isOnLoginRoad()) {
      game.network().release();
      for (int more = 0; more < kMovesAfterLeavingTheGame; ++more) player.makeAMove();
      player.goOnFromTheLoginRoad();
    }
    // Now and then the network is slow, so that replies find other screens than those that asked.
    if (random.chance(0.03)) game.network().holdAll();
    if (random.chance(0.25)) game.network().release();
    // Cooldowns end, meals are served and midnight passes.
    if (random.chance(0.005)) game.skipTime(random.between(1, kSecondsPerDay / 2));
    player.makeAMove();
  }
  game.network().release();
}

class RestlessPlay : public testing::TestWithParam<int> {};

TEST_P(RestlessPlay, EndsUpWithWhatANewLoginLoads) {
  runTrials({.usualCount = kUsualTrials, .shard = GetParam(), .shards = kShards}, [](std::uint64_t seed, Tally& tally) {
    Trial trial(Lord::kVeteran, seed, tally, {.realm = {.seed = seed}});
    Game& game = trial.game();
    bool admitted = false;
    Passwords passwords;
    game.network().setFilter([&](const Network::Request& request, const std::string& text) {
      tally.commands.insert(request.command);
      admitted = admitted || request.command == "guild.apply_manage";
      notePassword(passwords, game, request, text);
      return text;
    });
    game.login();
    if (trial.random().chance(kShareOfPoorLords)) impoverish(game);
    const Seconds firstDay = midnightOf(game.player().now());

    RestlessPlayer player(trial);
    playRestlessly(trial, player);
    player.expectAWayHome();
    game.wait(5);

    auto played = possessions(game.player(), firstDay, admitted);
    const int appliedTo = game.player().juntuan.info ? 0 : game.player().juntuan.apply_id;
    logInToTheStoredAccount(game, passwords);
    const auto& legion = game.player().juntuan.info;
    const auto reloaded = possessions(game.player(), firstDay, admitted);
    // A computer chairman admits an applicant in his own time, which the client learns at its next look at the legion.
    if (appliedTo != 0 && legion && legion->id == appliedTo) played["legion"] = reloaded.at("legion");
    for (const auto& [kind, loaded] : reloaded) {
      EXPECT_EQ(onlyIn(played.at(kind), loaded), onlyIn(loaded, played.at(kind))) << kind << ": played, then loaded";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Shard, RestlessPlay, testing::Range(0, kShards));

}  // namespace
}  // namespace tripod
