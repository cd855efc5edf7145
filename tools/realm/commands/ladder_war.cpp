#include <algorithm>

#include "data/arena_rows.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/fights.h"
#include "realm/mailbox.h"

namespace tripod::realm {
namespace {

constexpr int kFloors = 50;
constexpr int kTargets = 3;
/// A floor has this many places less than the one below it; the first holds everyone who comes.
constexpr int kPlacesOnSecondFloor = kFloors - 1;
/// The strongest rival holds the top floor, and each weaker one stands this much lower.
constexpr int kRivalSpacing = 4;
constexpr Amount kExpPerLevel = 2;
/// A rival comes to challenge a player who has been away this long, now and then.
constexpr Seconds kRivalVisitInterval = 3600;
constexpr double kRivalVisitChance = 0.5;

/// A place is its floor and its number on that floor: floor × 1000 + number, from 1.
constexpr int kPlacesPerFloor = 1000;

int floorOf(int place) {
  return place / kPlacesPerFloor;
}

int placesOn(int floor) {
  return floor == 1 ? kPlacesPerFloor - 1 : kPlacesOnSecondFloor - (floor - 2);
}

Record ladderOf(World& world) {
  return world.shared("ladder_war");
}

/// Who holds each place, by place.
Record holders(World& world) {
  return ladderOf(world).child("places");
}

int placeOf(const Character& character) {
  return static_cast<int>(character.state("ladder_war")["place"]);
}

void seat(const Character& character, int place) {
  const Record places = holders(character.world());
  if (const int old = placeOf(character); old > 0) places.child(old).erase();
  places.child(place).set("guid", character.guid());
  character.state("ladder_war").set("place", place);
}

/// The first free place on the floor; 0 when it is full.
int freePlaceOn(World& world, int floor) {
  for (int number = 1; number <= placesOn(floor); ++number) {
    const int place = floor * kPlacesPerFloor + number;
    if (holders(world).child(place)["guid"] == 0) return place;
  }
  return 0;
}

/// At midnight every floor becomes its holder's reward, to be claimed during the day.
void settleDay(World& world) {
  const Record ladder = ladderOf(world);
  if (ladder["day"] == world.midnight()) return;
  ladder.set("day", world.midnight());
  for (const Character& character : world.characters()) {
    character.role().set({{"ladder_war", floorOf(placeOf(character))}, {"ladder_war_get", 0}});
  }
}

/// The twelve rivals hold places by strength: the strongest the top floor.
void seatRivals(World& world) {
  const std::vector<Character> rivals = world.rivals();
  for (int rank = 0; rank < static_cast<int>(rivals.size()); ++rank) {
    const Character& rival = rivals[rank];
    if (placeOf(rival) > 0) continue;
    const int floor = kFloors - kRivalSpacing * (static_cast<int>(rivals.size()) - 1 - rank);
    seat(rival, freePlaceOn(world, std::max(floor, 1)));
  }
}

/// Settles a day that has begun, then seats a newcomer on the bottom floor.
void standUp(const Call& call) {
  seatRivals(call.world());
  settleDay(call.world());
  if (placeOf(call.me()) == 0) seat(call.me(), freePlaceOn(call.world(), 1));
}

/// Three places on the floors just above: the held ones first, then the free ones.
std::vector<int> targetsOf(World& world, int place) {
  std::vector<int> held;
  std::vector<int> free;
  for (int floor = floorOf(place) + 1; floor <= kFloors && held.size() + free.size() < kTargets; ++floor) {
    for (int number = 1; number <= placesOn(floor) && held.size() + free.size() < kTargets; ++number) {
      const int target = floor * kPlacesPerFloor + number;
      (holders(world).child(target)["guid"] > 0 ? held : free).push_back(target);
    }
  }
  held.insert(held.end(), free.begin(), free.end());
  held.resize(std::min<std::size_t>(held.size(), kTargets));
  return held;
}

Json targetList(World& world, int place) {
  Json list = Json::list();
  for (const int target : targetsOf(world, place)) {
    const Guid guid = holders(world).child(target)["guid"];
    // An empty place has no name, which servers send as something other than text.
    Json entry = {{"id", target}, {"ladder", floorOf(target)}, {"playerguid", guid}, {"char_name", false}};
    if (guid > 0) {
      const Character holder = world.character(guid);
      entry.set("char_name", holder.name());
      entry.set("power", holder.role()["power"]);
      entry.set("hero_id", holder.headHero());
    } else {
      entry.set("power", 0);
      entry.set("hero_id", 0);
    }
    list.push(numbersAsText(entry));
  }
  return list;
}

/// Each side keeps a report of the fight; the winner of a challenge takes the loser's place.
void settleFight(const Character& attacker, const Character& defender, const Replay& replay) {
  const bool won = replay.attackerWon();
  if (won) {
    const int taken = placeOf(defender);
    const int left = placeOf(attacker);
    holders(attacker.world()).child(taken).set("guid", attacker.guid());
    holders(attacker.world()).child(left).set("guid", defender.guid());
    attacker.state("ladder_war").set("place", taken);
    defender.state("ladder_war").set("place", left);
  }
  const std::string attackerFloor = std::to_string(floorOf(placeOf(attacker)));
  const std::string defenderFloor = std::to_string(floorOf(placeOf(defender)));
  postReport(attacker, defender,
             {.mailType = kLadderReport, .outcome = won ? "1" : "2", .data = attackerFloor, .fight = replay.record()});
  postReport(defender, attacker,
             {.mailType = kLadderReport, .outcome = won ? "4" : "3", .data = defenderFloor, .fight = replay.record()});
}

/// Between visits a rival from below may have challenged the player.
void rivalVisit(Call& call) {
  const Record mine = call.me().state("ladder_war");
  const Seconds last = mine["visit"];
  mine.set("visit", call.now());
  if (last == 0 || call.now() - last < kRivalVisitInterval || !call.random().chance(kRivalVisitChance)) return;
  std::vector<Character> below;
  for (const Character& rival : call.world().rivals()) {
    if (placeOf(rival) > 0 && floorOf(placeOf(rival)) < floorOf(placeOf(call.me()))) below.push_back(rival);
  }
  if (below.empty()) return;
  const Character& rival = call.random().pick(below);
  settleFight(rival, call.me(), fight(call.world(), sideOf(rival), sideOf(call.me())));
}

void reply(Call& call) {
  const int place = placeOf(call.me());
  call.reply("ladder_war_now", floorOf(place));
  call.reply("ladder_war_stamp", call.me().state("ladder_war")["stamp"]);
  call.reply("list", targetList(call.world(), place));
}

void getInfo(Call& call) {
  standUp(call);
  rivalVisit(call);
  reply(call);
  call.reply("ladder_war", call.role()["ladder_war"]);
  call.reply("ladder_war_get", call.role()["ladder_war_get"]);
}

void challenge(Call& call) {
  standUp(call);
  const int target = call.number("id", 1);
  const std::vector<int> targets = targetsOf(call.world(), placeOf(call.me()));
  require(std::ranges::find(targets, target) != targets.end(), Error::kNotFound);
  const Record mine = call.me().state("ladder_war");
  require(call.now() - mine["stamp"] >= call.config().ladder_war_stamp, Error::kCoolingDown);
  mine.set("stamp", call.now());

  const Guid guid = holders(call.world()).child(target)["guid"];
  if (guid == 0) {
    seat(call.me(), target);
  } else {
    const Character holder = call.world().character(guid);
    const Replay replay = spar(call, sideOf(holder), kExpPerLevel * holder.level());
    settleFight(call.me(), holder, replay);
    call.reply("result", replay.record());
  }
  reply(call);
}

void getReward(Call& call) {
  standUp(call);
  const int floor = static_cast<int>(call.role()["ladder_war"]);
  const LadderRewardRow& row = found(call.tables().BasicLadderReward.find(floor), Error::kConditionNotMet);
  call.role().claim("ladder_war_get");
  call.grant(row.reward);
}

}  // namespace

void addLadderWarCommands(Commands& commands) {
  commands.add("ladder_war.getInfo", getInfo);
  commands.add("ladder_war.fight", challenge);
  commands.add("ladder_war.getReward", getReward);
}

}  // namespace tripod::realm
