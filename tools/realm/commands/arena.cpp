/*
 * Keeps a ladder of players and computer characters, lets them fight for its places and pays
 * points over time. No list is stored: each character's `arena` record holds his place, 0 meaning
 * none, and `standings` gathers and sorts the holders anew. The indices in a `Standings` thus
 * serve one request, since `climb` rewrites the records but not the list. Income has no timer
 * either: it is worked out from a time stamp just before points are spent or a fight may move the
 * caller.
 */
#include <algorithm>
#include <array>

#include "data/arena_rows.h"
#include "data/fields.h"
#include "model/config.h"
#include "model/role_arena.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"
#include "realm/fights.h"
#include "realm/mailbox.h"
#include "realm/rivals.h"

namespace tripod::realm {
namespace {

constexpr int kFirstNewcomerPlace = 1500;
constexpr int kListedAbove = 3;
constexpr int kListedBelow = 2;

/// Between a player's visits, the one below him may try to take his place: at most once in this time, and then by
/// this chance.
constexpr Seconds kRaidInterval = 30 * 60;
constexpr double kRaidChance = 0.5;

constexpr Amount kPointsPerWin = 2500;
constexpr Amount kSilverPerLevel = 100;
constexpr Amount kExpPerLevel = 2;

/// One rank reward names an item that has no row.
constexpr int kUnknownItem = 888;
constexpr int kGoldenLuckyBag = 151;

Record recordOf(const Character& character) {
  return character.state("arena");
}

int placeOf(const Character& character) {
  return static_cast<int>(recordOf(character)["ladder"]);
}

void seat(const Character& character, int place) {
  const Record record = recordOf(character);
  const Amount best = record["ladder_max"];
  // A lower number is a better place and 0 means there is no best yet. With a best of 40, a fall
  // to 55 leaves it at 40 and a climb to 30 makes it 30.
  record.set({{"ladder", place}, {"ladder_max", best > 0 ? std::min<Amount>(best, place) : place}});
}

/// Everyone who has a place, from the first down.
struct Standings {
  std::vector<Character> holders;
  /// The caller's index.
  int own = 0;

  // The listed range is cut off at both ends of the ladder. For index 10 it runs from 7 up to but
  // not including 13: three above, the caller himself and two below.
  int firstListed() const { return std::max(own - kListedAbove, 0); }
  int endOfListed() const { return std::min(own + 1 + kListedBelow, static_cast<int>(holders.size())); }
};

/// A caller who is new to the arena is seated behind all others.
Standings standings(const Call& call) {
  for (const Character& rival : call.world().rivals()) {
    // Rivals take their places the first time anyone looks, and the test for 0 keeps later climbs
    // from being undone.
    if (placeOf(rival) == 0) seat(rival, rivalPlace(rival.guid()));
  }
  std::vector<Character> holders = call.world().characters();
  // Players who have never come to the arena have no place and are left out.
  std::erase_if(holders, [](const Character& each) { return placeOf(each) == 0; });
  std::ranges::stable_sort(holders, {}, placeOf);
  if (placeOf(call.me()) == 0) {
    // A newcomer behind place 1200 gets 1500, and behind 1650 he gets 1651. His number is the
    // highest either way, so adding him at the end keeps the list sorted.
    seat(call.me(), std::max(kFirstNewcomerPlace, placeOf(holders.back()) + 1));
    recordOf(call.me()).withDefaults({{"integral", 0}, {"stamp", call.now()}, {"reward_str", ""}});
    holders.push_back(call.me());
  }
  const auto own = static_cast<int>(std::ranges::find(holders, call.me().guid(), &Character::guid) - holders.begin());
  return {std::move(holders), own};
}

/// Credits the income since the character's stamp. An interval that has begun goes on counting.
void bankIncome(const Character& character, Ledger& ledger) {
  const auto info = readRecord<ArenaInfo>(recordOf(character).json());
  if (info.stamp <= 0) return;
  const Seconds now = character.world().now();
  // `pointsAt` gives the total including what is already held, so the held points are taken off to
  // leave the income alone.
  ledger.grant({.arena_integral = info.pointsAt(character.world().tables(), now) - info.integral});
  // The part of an interval already run is kept: after two and a half intervals the new stamp lies
  // half an interval back. If the clock has gone backwards, the stamp becomes the present.
  recordOf(character).set("stamp", now - std::max<Seconds>(now - info.stamp, 0) % ArenaInfo::kIncomeInterval);
}

std::string placeText(const Character& character) {
  return std::to_string(placeOf(character));
}

/// Tells both sides of the fight in their mail.
void report(const Character& attacker, const Character& defender, const Replay& replay) {
  const bool won = replay.attackerWon();
  const Json fight = replay.record();
  postReport(
      attacker, defender,
      {.mailType = kArenaReport, .outcome = won ? "1" : "2", .data = won ? placeText(attacker) : "", .fight = fight});
  postReport(
      defender, attacker,
      {.mailType = kArenaReport, .outcome = won ? "4" : "3", .data = won ? placeText(defender) : "", .fight = fight});
}

void climb(const Standings& ladder, int attacker, int loser);

/// The computer character just below the caller may have challenged him since his last visit, but not before the first.
void sufferRaid(Call& call) {
  const Record record = recordOf(call.me());
  const Seconds lastVisit = record["raid_stamp"];
  if (lastVisit > 0 && call.now() < lastVisit + kRaidInterval) return;
  // The visit is stamped before the test for a first one, so a first visit only starts the clock
  // and cannot bring a raid.
  record.set("raid_stamp", call.now());
  if (lastVisit == 0) return;
  const Standings ladder = standings(call);
  const int below = ladder.own + 1;
  // Nobody is below the last holder, and a real player is never made to attack in his absence.
  if (below >= static_cast<int>(ladder.holders.size()) || !ladder.holders[below].isComputer()) return;
  if (!call.random().chance(kRaidChance)) return;
  const Character& raider = ladder.holders[below];
  const Replay replay = fight(call.world(), sideOf(raider), sideOf(call.me()));
  if (replay.attackerWon()) climb(ladder, below, ladder.own);
  report(raider, call.me(), replay);
}

void info(Call& call) {
  if (placeOf(call.me()) > 0) sufferRaid(call);
  // This comes before the reply because it seats a newcomer, whose record would otherwise have no
  // place to send.
  standings(call);
  call.reply("arena", recordOf(call.me()).wire());
}

Json competitors(const Standings& ladder, int first, int end) {
  Json list = Json::list();
  for (int index = first; index < end; ++index) {
    const Character& holder = ladder.holders[index];
    list.push({{"guid", holder.guid()},
               {"name", holder.name()},
               {"level", holder.level()},
               {"power", holder.role()["power"]},
               {"ladder", placeOf(holder)},
               {"icon", holder.icon()}});
  }
  return numbersAsText(list);
}

void getCompetitors(Call& call) {
  const Standings ladder = standings(call);
  call.reply("list", {{"1", competitors(ladder, ladder.firstListed(), ladder.own)},
                      {"2", competitors(ladder, ladder.own + 1, ladder.endOfListed())}});
  call.replyFields(recordOf(call.me()), {"ladder"});
}

/// The index of the listed competitor whose place the request names.
int requestedOpponent(const Call& call, const Standings& ladder) {
  const int place = call.number("ladder", 1);
  for (int index = ladder.firstListed(); index < ladder.endOfListed(); ++index) {
    // Only the few competitors on the caller's list can be challenged. They are matched by place,
    // so if the ladder has moved since the list was sent, the fight is with whoever holds that
    // place now.
    if (index != ladder.own && placeOf(ladder.holders[index]) == place) return index;
  }
  refuse(Error::kNotFound);
}

/// The attacker takes the loser's place, and those passed move down by one, which keeps the rivals in order of
/// strength.
void climb(const Standings& ladder, int attacker, int loser) {
  const Character& winner = ladder.holders[attacker];
  // The winner swaps with one neighbour at a time. From place 12 against the holder of 10, he
  // first swaps with 11, who drops to 12, then with 10, who drops to 11. If the loser stands lower
  // than the winner, the loop does not run and no place changes.
  for (int index = attacker - 1; index >= loser; --index) {
    const Character& passed = ladder.holders[index];
    Ledger unseen(passed);
    // The passed character's income is settled before his place changes, through a ledger of his
    // own and not the caller's `Call`.
    bankIncome(passed, unseen);
    const int place = placeOf(passed);
    seat(passed, placeOf(winner));
    seat(winner, place);
  }
}

void challenge(Call& call) {
  require(call.me().level() >= Config::level_limit.arena, Error::kLevelTooLow);
  const Standings ladder = standings(call);
  const int opponent = requestedOpponent(call, ladder);
  // The hay is taken before the fight, so a defeat costs it too.
  call.charge({.hay = 1});
  bankIncome(call.me(), call);

  const Character& defender = ladder.holders[opponent];
  const Replay replay = spar(call, sideOf(defender), kExpPerLevel * defender.level());
  if (replay.attackerWon()) {
    climb(ladder, ladder.own, opponent);
    // Beating a level 50 defender brings 5000 silver and the fixed points.
    call.grant({.gold = kSilverPerLevel * defender.level(), .arena_integral = kPointsPerWin});
  }
  call.role().add("arena_combat_times");
  serveDaily(call, DailyAction::kArenaFight);
  report(call.me(), defender, replay);
  call.replyWhole({{"result", replay.record()}, {"arena_stamp", recordOf(call.me())["stamp"]}});
  call.replyFields(recordOf(call.me()), {"ladder", "ladder_max"});
}

void exchange(Call& call) {
  const ArenaIntegralRow& offer = found(call.tables().BasicArenaIntegral.find(call.number("id")));
  // Banking first lets points earned up to this moment count towards the price.
  bankIncome(call.me(), call);
  call.charge({.arena_integral = offer.req_integral});
  call.grant(offer.change);
  call.reply("stamp", recordOf(call.me())["stamp"]);
}

void getReward(Call& call) {
  const int id = call.number("id");
  const ArenaRewardRow& row = found(call.tables().BasicArenaReward.find(id));
  const Record record = recordOf(call.me());
  // The best place ever reached counts, not the present one: a best of 80 meets a required rank of
  // 100 even after a fall to 300.
  require(record["ladder_max"] > 0 && record["ladder_max"] <= row.req_rank, Error::kConditionNotMet);
  record.claim("reward_str", id);

  // The reward is copied because the item is swapped in it, and the shared table must stay as it
  // is.
  Reward reward = row.reward;
  for (RewardObject& object : reward.objects) {
    if (object.type == ObjectType::kItem && object.id == kUnknownItem) object.id = kGoldenLuckyBag;
  }
  call.grant(reward);
  call.replyFields(record, {"reward_str"});
}

}  // namespace

void addArenaCommands(Commands& commands) {
  commands.add("arena.info", info);
  commands.add("arena.getCompetitors", getCompetitors);
  // `arena.fight` runs `challenge`; `fight` is the function that plays the battle in `sufferRaid`.
  commands.add("arena.fight", challenge);
  commands.add("arena.exchange", exchange);
  commands.add("arena.getReward", getReward);
}

}  // namespace tripod::realm
