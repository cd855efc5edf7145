/*
 * Plays the weekly legion war from the clock, with no timer: building a `GuildWar` finds this
 * week's Wednesday and makes up what is due, from the bracket to fights whose time has run out.
 * Everything is stored under that Wednesday, so a new week starts with an empty record and old
 * results stay readable. Each fight keeps its own health and standing per member; battles, whether
 * a player's attack or automatic, wear these down until one legion has nobody left. Then the fight
 * is decided, coins are mailed, and its winner enters the next round.
 */
#include "realm/guild_war.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "data/item_rows.h"
#include "model/calendar.h"
#include "model/config.h"
#include "realm/call.h"
#include "realm/fights.h"
#include "realm/mailbox.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr Seconds kDay = 86400;
constexpr Seconds kHour = 3600;
constexpr int kWednesday = 3;
constexpr int kPlaces = 8;
constexpr int kRounds = 3;
/// Each round's day after the placing, and its hours.
constexpr std::array<int, kRounds> kRoundDays{0, 2, 4};
constexpr Seconds kRoundStart = 20 * kHour;
constexpr Seconds kRoundLength = 2 * kHour;
/// The legion coins of each round for each member of the winning and of the losing legion.
constexpr std::array<std::pair<Amount, Amount>, kRounds> kRoundCoins{{{40, 20}, {60, 30}, {80, 40}}};
constexpr Amount kCoinsPerWin = 2;
constexpr Amount kRewardCoins = 50;
constexpr Amount kRewardSilver = 100000;
/// Automatic battles that may finish one fight; far more than two full legions need.
constexpr int kMostAutomaticBattles = 200;

Seconds roundStart(Seconds placing, int round) {
  // Rounds count from 1: round 2 is the placing plus 2 days and 20 hours, Friday 20:00.
  return placing + kRoundDays[round - 1] * kDay + kRoundStart;
}

/// Wednesday 00:00 of this week's war: the war runs from there to the next one.
Seconds placingOf(Seconds now) {
  const int weekday = calendarOf(now).weekday;
  // The 7 added keeps the remainder from going negative: weekday 1 gives (1 - 3 + 7) % 7 = 5 days
  // back, and Wednesday itself gives 0.
  return midnightOf(now) - ((weekday - kWednesday + 7) % 7) * kDay;
}

// Reads back what `textOf` writes, ids parted by single spaces; positions in a `NumberList` count
// from 1.
std::vector<Amount> idsOf(const std::string& text) {
  std::vector<Amount> ids;
  const NumberList list = NumberList::parse(text);
  for (int position = 1; position <= list.size(); ++position) ids.push_back(list.at(position));
  return ids;
}

std::string textOf(const std::vector<Amount>& ids) {
  std::string text;
  for (const Amount id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
  return text;
}

/// The heroes of a member's lineup with the health carried over: `slots` tells which stored place each one fills.
struct WarSide {
  combat::Side side;
  // Places count from 1 through the whole lineup, army by army, the fallen included: stored health
  // of "100 0 50" gives slots 1 and 3.
  std::vector<int> slots;
};

// Builds the side a member can still field. With `carried` the stored health counts and heroes at
// 0 are left out; without it `health` is not read and the heroes come at full health.
WarSide warSideOf(const Character& member, const NumberList& health, bool carried) {
  const combat::Side full = sideOf(member);
  WarSide war{.side = {.guidInfo = full.guidInfo, .role_skill = full.role_skill}};
  int slot = 0;
  for (int army = 0; army < combat::kArmies; ++army) {
    for (combat::HeroEntry hero : full.square[army]) {
      ++slot;
      const double left = carried ? health.at(slot) : hero.basic_list.flat(Stat::kHp);
      if (left <= 0) continue;
      hero.attribute_list = hero.basic_list;
      // The lineup may have changed since the health was stored, so what is carried over is capped
      // at the full health of the hero now in that place.
      hero.attribute_list->set(static_cast<int>(Stat::kHp), std::min(left, hero.basic_list.flat(Stat::kHp)));
      war.side.square[army].push_back(std::move(hero));
      war.slots.push_back(slot);
    }
  }
  return war;
}

}  // namespace

double guildPower(const Guild& guild) {
  double power = 0;
  for (const Character& member : guild.members()) power += static_cast<double>(member.role()["power"]);
  return power;
}

// `placing_` must be set before `catchUp`, which finds its record by it. Since this runs at each
// construction, the other methods can take due rounds as started and expired fights as decided.
GuildWar::GuildWar(World& world) : world_(&world), placing_(placingOf(world.now())) {
  catchUp();
}

Record GuildWar::record() const {
  return world_->shared("guild_war").child(placing_);
}

Record GuildWar::fights() const {
  return record().child("fights");
}

std::vector<Amount> GuildWar::bracket() const {
  return idsOf(record().text("bracket"));
}

void GuildWar::catchUp() const {
  const Record war = record();
  // The bracket is written once a week, so later changes in power do not move a legion.
  if (!war.exists()) {
    // The places as they stood at Tuesday 24:00, strongest first and paired so that the strongest meet last.
    std::vector<Guild> ranked = guilds(*world_);
    std::ranges::stable_sort(ranked, std::greater<>(), guildPower);
    if (ranked.size() > kPlaces) ranked.erase(ranked.begin() + kPlaces, ranked.end());
    // Neighbours meet: with eight legions the first plays the eighth and the fourth the fifth,
    // then the second the seventh and the third the sixth. The first and second can thus meet in
    // the final at the earliest.
    constexpr std::array<int, kPlaces> kSeeding{0, 7, 3, 4, 1, 6, 2, 5};
    std::vector<Amount> placed;
    for (const int seed : kSeeding) {
      if (seed < std::ssize(ranked)) placed.push_back(ranked[seed].id());
    }
    war.set({{"bracket", textOf(placed)}, {"rounds", 0}});
  }
  const Seconds now = world_->now();
  // Rounds go in order, and one is finished before the next starts, because the next is filled
  // with its winners. A first look on Saturday plays rounds 1 and 2 to their end here and stops
  // before the final.
  for (int round = 1; round <= kRounds; ++round) {
    if (now < roundStart(placing_, round)) break;
    // `rounds` holds the last round started, so a round's fights are made once however often this
    // runs.
    if (war["rounds"] < round) startRound(round);
    if (now >= roundStart(placing_, round) + kRoundLength) {
      for (const Record& fight : fights().children()) {
        if (fight["rank"] == round && fight["is_over"] == 0) finish(fight);
      }
    }
  }
}

// Pairs the entrants two by two: eight make four fights, then two, then one. From round 2 on, the
// fights of the round before must be decided, as an open one has `win` 0 and would send its
// defender on.
void GuildWar::startRound(int round) const {
  std::vector<Amount> entrants = bracket();
  if (round > 1) {
    entrants.clear();
    for (const Record& fight : fights().children()) {
      if (fight["rank"] == round - 1) entrants.push_back(fight["win"] == 1 ? fight["a_id"] : fight["d_id"]);
    }
  }
  record().set("rounds", round);
  for (std::size_t i = 0; i < entrants.size(); i += 2) {
    const Amount id = world_->nextId("guild_war_fight");
    // An odd entrant at the end gets defender 0: with three entrants, the third has no opponent.
    const Amount defender = i + 1 < entrants.size() ? entrants[i + 1] : 0;
    fights().child(id).set(
        {{"id", id}, {"rank", round}, {"a_id", entrants[i]}, {"d_id", defender}, {"is_over", 0}, {"win", 0}});
    // A legion without an opponent goes on at once.
    if (defender == 0 || !findGuild(*world_, defender)) decide(fights().child(id), true);
  }
}

// The fight's round gives its window, whose end is exclusive. A `guild` of 0 finds nothing, since
// a fight with defender 0 is decided as soon as it is made.
std::optional<Record> GuildWar::runningFightOf(Amount guild) const {
  const Seconds now = world_->now();
  for (const Record& fight : fights().children()) {
    const Seconds start = roundStart(placing_, static_cast<int>(fight["rank"]));
    if (fight["is_over"] == 0 && now >= start && now < start + kRoundLength &&
        (fight["a_id"] == guild || fight["d_id"] == guild)) {
      return fight;
    }
  }
  return std::nullopt;
}

// Makes the member's state on first use, so one who has not fought yet counts as standing at full
// health. It belongs to the fight, so the next round starts with fresh health.
Record GuildWar::stateOf(const Record& fight, const Character& member) const {
  const Record state = fight.child("members").child(member.guid());
  if (!state.exists()) {
    const WarSide full = warSideOf(member, {}, false);
    NumberList health;
    double total = 0;
    for (const auto& army : full.side.square) {
      for (const combat::HeroEntry& hero : army) {
        // One number per hero, in the order in which `warSideOf` counts its slots; both must go
        // through the armies alike, or health would pass to the wrong hero.
        health.set(health.size() + 1, static_cast<int>(hero.basic_list.flat(Stat::kHp)));
        total += hero.basic_list.flat(Stat::kHp);
      }
    }
    state.set({{"troop_hp", health.text()}, {"troop_hp_all", total}, {"war_out", 0}, {"win_times", 0}});
  }
  return state;
}

bool GuildWar::battle(const Record& fight, const Character& attacker, const Character& defender, Json* stored) const {
  const Record a = stateOf(fight, attacker);
  const Record d = stateOf(fight, defender);
  const WarSide left = warSideOf(attacker, a.numbers("troop_hp"), true);
  const WarSide right = warSideOf(defender, d.numbers("troop_hp"), true);
  const Replay replay = realm::fight(*world_, left.side, right.side);
  // Writes the health left back to the stored places of those who fought. With slots 1 and 3 and a
  // replay of 40 and 0, "100 0 50" becomes "40 0 0"; the place of a hero who sat out keeps its 0.
  const auto carry = [&](const Record& state, const WarSide& side, std::size_t offset) {
    NumberList health = state.numbers("troop_hp");
    for (std::size_t i = 0; i < side.slots.size(); ++i) {
      // A hero with no entry in the replay counts as fallen. The cast below drops fractions, so
      // less than 1 health is stored as 0 too.
      const double left = offset + i < replay.health.size() ? replay.health[offset + i] : 0;
      health.set(side.slots[i], static_cast<int>(left));
    }
    state.set("troop_hp", health.text());
  };
  carry(a, left, 0);
  // The defender's entries follow the attacker's, so they begin after as many as the attacker
  // fielded.
  carry(d, right, left.slots.size());
  // The loser is out for the rest of this fight, whatever health his heroes kept; the winner can
  // fight on with what is left.
  const bool won = replay.attackerWon();
  (won ? a : d).add("win_times");
  (won ? d : a).set("war_out", 1);

  // Battles of all fights share one list, and `fight` ties each to its own. Names and levels are
  // stored as they are now, so the log does not change with the members.
  const Amount id = world_->nextId("guild_war_battle");
  world_->shared("guild_war_battles")
      .child(id)
      .set({{"id", id},
            {"fight", fight["id"]},
            {"a_name", attacker.name()},
            {"a_level", attacker.level()},
            {"d_name", defender.name()},
            {"d_level", defender.level()},
            {"type", won ? 1 : 2},
            {"a_hero_id", heroTypeOf(attacker)},
            {"d_hero_id", heroTypeOf(defender)},
            {"record", replay.record()["retval"]}});
  if (stored) *stored = replay.record();
  return won;
}

// Plays the first standing member of each legion against the other until a side has none. The
// winner stays in front and meets the next opponent with the health he has left.
void GuildWar::finish(const Record& fight) const {
  const auto standing = [&](Amount guild) {
    std::vector<Character> left;
    if (const std::optional<Guild> legion = findGuild(*world_, guild)) {
      for (const Character& member : legion->members()) {
        if (stateOf(fight, member)["war_out"] == 0) left.push_back(member);
      }
    }
    return left;
  };
  // Each battle puts one member out, so legions of 30 and 20 need at most 49.
  for (int battles = 0; battles < kMostAutomaticBattles; ++battles) {
    const std::vector<Character> a = standing(fight["a_id"]);
    const std::vector<Character> d = standing(fight["d_id"]);
    // The attackers win if they have someone left or if neither side has; the defenders win when
    // they alone still stand. A legion that no longer exists has nobody standing.
    if (a.empty() || d.empty()) return decide(fight, !a.empty() || d.empty());
    battle(fight, a.front(), d.front(), nullptr);
  }
  // A fight still open after the last allowed battle goes to the attackers.
  decide(fight, true);
}

// Closes the fight and mails the coins. It must run once per fight, or the mails would go out
// twice; callers come here with a fight that is still open.
void GuildWar::decide(const Record& fight, bool attackerWon) const {
  fight.set({{"is_over", 1}, {"win", attackerWon ? 1 : 0}});
  const int round = static_cast<int>(fight["rank"]);
  // Rounds count from 1 and the array from 0: round 2 reads entry 1, so 60 for the winners and 30
  // for the losers.
  const auto [winnerCoins, loserCoins] = kRoundCoins[round - 1];
  for (const auto& [guild, coins] : {std::pair{fight["a_id"], attackerWon ? winnerCoins : loserCoins},
                                     {fight["d_id"], attackerWon ? loserCoins : winnerCoins}}) {
    const std::optional<Guild> legion = findGuild(*world_, guild);
    // Skips the missing opponent of a legion that went on without a fight, and a legion disbanded
    // since.
    if (!legion) continue;
    for (const Character& member : legion->members()) {
      if (member.isComputer()) continue;
      postMail(member, "军团战奖励", fmt::format("军团战第{}轮已结束，奖励军团币{}个。", round, coins),
               fmt::format("0 0 0 0 0 0 {} {} {}", static_cast<int>(ObjectType::kItem), kLegionCoin, coins));
    }
  }
  // The final stores winner and loser in that order for `lastWinners`. Without an opponent the
  // second number is 0.
  if (round == kRounds) {
    record().set("winners", fmt::format("{} {}", attackerWon ? fight["a_id"] : fight["d_id"],
                                        attackerWon ? fight["d_id"] : fight["a_id"]));
  }
}

Json GuildWar::memberList(const Record& fight, Amount guild) const {
  Json list = Json::list();
  const std::optional<Guild> legion = findGuild(*world_, guild);
  if (!legion) return list;
  for (const Character& member : legion->members()) {
    const Record state = stateOf(fight, member);
    list.push(numbersAsText({{"guild_id", guild},
                             {"playerguid", member.guid()},
                             {"char_name", member.name()},
                             {"power", member.role()["power"]},
                             {"win_times", state["win_times"]},
                             {"troop_hp", state.text("troop_hp")},
                             {"troop_hp_all", state["troop_hp_all"]},
                             {"war_out", state["war_out"]},
                             {"hero_id", heroTypeOf(member)}}));
  }
  return list;
}

Json GuildWar::warLog(const Character& me) const {
  const std::optional<Guild> own = guildOf(me);
  const Amount ownId = own ? own->id() : 0;
  Json list = Json::list();
  for (const Record& fight : fights().children()) {
    Json row = Json::record();
    row.set("id", std::to_string(fight["id"]));
    row.set("rank", std::to_string(fight["rank"]));
    row.set("is_over", std::to_string(fight["is_over"]));
    row.set("win", std::to_string(fight["win"]));
    for (const auto& [side, guild] : {std::pair{"a", fight["a_id"]}, {"d", fight["d_id"]}}) {
      const std::optional<Guild> legion = findGuild(*world_, guild);
      row.set(fmt::format("{}_name", side), legion ? legion->name() : "轮空");
      row.set(fmt::format("{}_level", side), std::to_string(legion ? legion->level() : 1));
      row.set(fmt::format("{}_power", side), std::to_string(legion ? static_cast<Amount>(guildPower(*legion)) : 0));
    }
    list.push(row);
  }
  // The legions still in: those of the round on, or of the next one.
  std::vector<Amount> standing = bracket();
  // A round's winners replace the list once its fights are all over. Until then the list from
  // before stays, since an open fight would wrongly name its defender.
  for (int round = 1; round <= record()["rounds"]; ++round) {
    std::vector<Amount> next;
    bool over = true;
    for (const Record& fight : fights().children()) {
      if (fight["rank"] != round) continue;
      over = over && fight["is_over"] != 0;
      next.push_back(fight["win"] == 1 ? fight["a_id"] : fight["d_id"]);
    }
    if (over) standing = next;
  }
  Json bracketList = Json::list();
  for (const Amount id : standing) {
    if (const std::optional<Guild> legion = findGuild(*world_, id)) {
      bracketList.push(numbersAsText({{"guild_id", id},
                                      {"guild_name", legion->name()},
                                      {"power", static_cast<Amount>(guildPower(*legion))},
                                      {"level", legion->level()}}));
    }
  }
  const std::vector<Amount> placed = bracket();
  const std::optional<Record> running = runningFightOf(ownId);
  return {{"list", list},
          {"in_id", running ? (*running)["id"] : 0},
          {"troop_save", me.state("guild_war").child(placing_)["troop_save"]},
          {"is_in", ownId != 0 && std::ranges::find(placed, ownId) != placed.end() ? 1 : 0},
          {"war_list", bracketList}};
}

Json GuildWar::fightList(const Character& me, Amount id) const {
  const Record fight = fights().get(id);
  const auto nameOf = [&](Amount guild) {
    const std::optional<Guild> legion = findGuild(*world_, guild);
    return legion ? legion->name() : std::string("轮空");
  };
  return {{"id", id},
          {"a_guild_name", nameOf(fight["a_id"])},
          {"d_guild_name", nameOf(fight["d_id"])},
          {"a_list", memberList(fight, fight["a_id"])},
          {"d_list", memberList(fight, fight["d_id"])},
          {"war_get_reward", me.state("guild_war").child(placing_)["reward"]}};
}

Json GuildWar::logList(Amount id) const {
  const Record fight = fights().get(id);
  Json list = Json::list();
  for (const Record& battle : world_->shared("guild_war_battles").children()) {
    if (battle["fight"] != id) continue;
    Json row = numbersAsText(battle.json());
    // The log goes out without the battle records; `logResult` returns the one the player opens.
    row.set("record", Json());
    list.push(row);
  }
  const auto nameOf = [&](Amount guild) {
    const std::optional<Guild> legion = findGuild(*world_, guild);
    return legion ? legion->name() : std::string("轮空");
  };
  return {{"a_guild_name", nameOf(fight["a_id"])}, {"d_guild_name", nameOf(fight["d_id"])}, {"list", list}};
}

Json GuildWar::logResult(Amount battle) const {
  return world_->shared("guild_war_battles").get(battle).json()["record"];
}

// Marks the member as ready in this war, which `claimReward` asks for. His legion must be in the
// bracket, but need not have a fight open.
void GuildWar::save(const Character& me) const {
  const std::optional<Guild> own = guildOf(me);
  const std::vector<Amount> placed = bracket();
  require(own && std::ranges::find(placed, own->id()) != placed.end(), Error::kConditionNotMet);
  me.state("guild_war").child(placing_).set("troop_save", 1);
}

Json GuildWar::attack(Call& call, Guid target) const {
  const std::optional<Guild> own = guildOf(call.me());
  require(own.has_value(), Error::kNotFound);
  const std::optional<Record> fight = runningFightOf(own->id());
  require(fight.has_value(), Error::kEventClosed);
  const Amount other = (*fight)["a_id"] == own->id() ? (*fight)["d_id"] : (*fight)["a_id"];
  const std::optional<Guild> enemy = findGuild(*world_, other);
  // The target must belong to the legion on the other side of this fight, since the guid comes
  // from the request.
  require(enemy && enemy->titleOf(target) != kOutsider, Error::kNotAllowed);
  const Character defender = world_->character(target);
  // A member who has lost a battle can neither attack nor be attacked again in this fight.
  require(stateOf(*fight, call.me())["war_out"] == 0 && stateOf(*fight, defender)["war_out"] == 0, Error::kNotAllowed);
  const Record own_state = call.me().state("guild");
  require(call.now() >= own_state["war_stamp"] + call.config().guild_tz_stamp, Error::kCoolingDown);
  // Stamped after the checks, so a refused attack does not start the cool-down.
  own_state.set("war_stamp", call.now());

  Json stored;
  if (battle(*fight, call.me(), defender, &stored)) call.grant(ObjectType::kItem, kLegionCoin, kCoinsPerWin);
  // Members who have not fought yet get their state here and count as standing, so a legion is
  // beaten when the last of its members has lost.
  const auto beaten = [&](const Guild& legion) {
    return std::ranges::all_of(legion.members(),
                               [&](const Character& member) { return stateOf(*fight, member)["war_out"] != 0; });
  };
  if (beaten(*enemy))
    decide(*fight, (*fight)["a_id"] == own->id());
  else if (beaten(*own))
    decide(*fight, (*fight)["a_id"] != own->id());
  call.reply("war_stamp", call.now());
  return stored;
}

void GuildWar::claimReward(Call& call) const {
  // The flags lie under this war's Wednesday, so both the update and the claim begin anew with the
  // next war.
  require(call.me().state("guild_war").child(placing_)["troop_save"] != 0, Error::kConditionNotMet);
  call.me().state("guild_war").child(placing_).claim("reward");
  call.grant(ObjectType::kItem, kLegionCoin, kRewardCoins);
  call.grant(Reward{.gold = kRewardSilver});
}

Json GuildWar::powerLadder() const {
  std::vector<Guild> ranked = guilds(*world_);
  std::ranges::stable_sort(ranked, std::greater<>(), guildPower);
  Json list = Json::list();
  int ladder = 0;
  for (const Guild& legion : ranked) {
    Json row = legion.listing();
    row.set("power", std::to_string(static_cast<Amount>(guildPower(legion))));
    row.set("ladder", std::to_string(++ladder));
    list.push(row);
  }
  return list;
}

std::optional<std::pair<Amount, Amount>> GuildWar::lastWinners() const {
  // Looks at this war and then at the one a week before. A war has no `winners` until its final is
  // decided, so during the rounds last week's result is returned.
  for (Seconds war = placing_; war >= placing_ - 7 * kDay; war -= 7 * kDay) {
    const std::vector<Amount> winners = idsOf(world_->shared("guild_war").child(war).text("winners"));
    if (winners.size() == 2) return std::pair{winners[0], winners[1]};
  }
  return std::nullopt;
}

}  // namespace tripod::realm
