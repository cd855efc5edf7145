/*
 * Runs a legion's boss by the clock, without a timer: building the object finds the boss due now,
 * resets the stored state when the window or row has changed, and lets the computer members make
 * up the minutes passed. Fights, info and ladder then work on that one record, kept under `boss`
 * in the legion's own. A fight lowers the same health that the computers do, so the next caller
 * meets what is left.
 */
#include "realm/guild_boss.h"

#include <fmt/core.h>
#include <algorithm>

#include "combat/lineup.h"
#include "data/hero_rows.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/config.h"
#include "realm/call.h"
#include "realm/fights.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr int kOpeningHour = 20;
constexpr Seconds kHour = 3600;
/// What a computer member takes off the boss each minute, for each of its levels.
constexpr Amount kComputerDamagePerLevel = 6;
/// The computers alone never bring the boss below this share of its health.
constexpr double kComputersLeave = 0.2;
constexpr double kBossStatsPerLevel = 12;

/// When the window that is open now began.
Seconds openingOf(Seconds now) {
  // The window runs past midnight, so an early hour belongs to yesterday's opening: at 03:00 that
  // is midnight less 4 hours.
  const Seconds midnight = midnightOf(now);
  return calendarOf(now).hour >= kOpeningHour ? midnight + kOpeningHour * kHour
                                              : midnight - (24 - kOpeningHour) * kHour;
}

combat::Side bossSide(const Tables& tables, const JunTuanBossRow& row, Amount health) {
  const HeroRow* type = tables.BasicHeros.firstWhere([&](const HeroRow& hero) { return hero.icon == row.icon; });
  Stats stats;
  for (const Stat stat : kStats) stats[stat] = kBossStatsPerLevel * row.npc_level;
  stats.hp = static_cast<double>(row.hp_max);
  combat::HeroEntry boss =
      combat::heroEntry(tables, type ? *type : tables.BasicHeros[1], stats, 1 + row.npc_level / 15);
  boss.name = row.name;
  boss.icon = row.icon;
  boss.attribute_list = boss.basic_list;
  // `basic_list` keeps the full health and `attribute_list` the health left, so a boss hurt before
  // starts from there.
  boss.attribute_list->set(static_cast<int>(Stat::kHp), static_cast<double>(health));
  combat::Side side{.guidInfo = {.char_name = row.name, .icon = row.icon, .level = row.npc_level}};
  side.square[0].push_back(std::move(boss));
  return side;
}

int heroCount(const combat::Side& side) {
  int count = 0;
  for (const auto& army : side.square) count += static_cast<int>(army.size());
  return count;
}

}  // namespace

GuildBoss::GuildBoss(const Guild& guild) : guild_(guild) {
  World& world = guild_.world();
  const CalendarTime now = calendarOf(world.now());
  const int number = openBossNumber(now.weekday, now.hour);
  int place = 0;
  for (const JunTuanBossRow& row : world.tables().BasicJunTuanBoss.rows) {
    // `place` counts just the rows of the legion's level, so number 2 picks the second of them; a
    // number of 0 matches none and leaves `row_` at 0.
    if (row.level == guild_.level() && ++place == number) row_ = row.id;
  }
  if (row_ == 0) return;
  const Record boss = state();
  const Seconds opening = openingOf(world.now());
  // Another opening or row starts with full health and an empty tally. `tick` begins at the
  // opening, so a first look at 20:10 makes up ten minutes of computer damage.
  if (boss["opening"] != opening || boss["row"] != row_) {
    boss.erase();
    state().set(
        {{"opening", opening}, {"row", row_}, {"hp", world.tables().BasicJunTuanBoss[row_].hp_max}, {"tick", opening}});
  }
  letComputersFight();
}

Record GuildBoss::state() const {
  return guild_.record().child("boss");
}

void GuildBoss::letComputersFight() const {
  World& world = guild_.world();
  const Record boss = state();
  const Amount minutes = (world.now() - boss["tick"]) / 60;
  if (minutes <= 0) return;
  // The tick moves by whole minutes, so the seconds over count next time: 150 seconds give 2
  // minutes and leave 30.
  boss.add("tick", minutes * 60);
  const auto floor =
      static_cast<Amount>(static_cast<double>(world.tables().BasicJunTuanBoss[row_].hp_max) * kComputersLeave);
  for (const Character& member : guild_.members()) {
    if (!member.isComputer()) continue;
    // Health is read again for each member, as those before have lowered it. Ten minutes at level
    // 30 do 10 * 6 * 30 = 1800, cut off at the floor.
    const Amount hurt =
        std::min(minutes * kComputerDamagePerLevel * member.level(), std::max<Amount>(boss["hp"] - floor, 0));
    if (hurt <= 0) return;
    boss.add("hp", -hurt);
    boss.child("hurt").add(std::to_string(member.guid()), hurt);
  }
}

std::string GuildBoss::healthText() const {
  if (row_ == 0) return "";
  const Amount left = state()["hp"];
  return left > 0 ? fmt::format("1 {}", left) : "";
}

Json GuildBoss::info() const {
  return numbersAsText({{"boss_id", row_ == 0 ? 0 : guild_.world().tables().BasicJunTuanBoss[row_].boss_id},
                        {"boss_level", guild_.level()},
                        {"boss", healthText()}});
}

Json GuildBoss::fight(Call& call) const {
  require(row_ != 0, Error::kEventClosed);
  const Record boss = state();
  const Amount before = boss["hp"];
  require(before > 0, Error::kConditionNotMet);
  const Record own = call.me().state("guild");
  require(call.now() >= own["boss_stamp"] + call.config().boss_stamp, Error::kCoolingDown);
  own.set("boss_stamp", call.now());

  const combat::Side attacker = sideOf(call.me());
  // The replay lists the attacker's heroes first: five of them take indexes 0 to 4, and the lone
  // boss has 5.
  const int bossIndex = heroCount(attacker);
  const Replay replay =
      realm::fight(call.world(), attacker, bossSide(call.tables(), call.tables().BasicJunTuanBoss[row_], before));
  const auto left = static_cast<Amount>(bossIndex < std::ssize(replay.health) ? replay.health[bossIndex] : before);
  // Keeps a fight from healing the boss or taking more than it had. With no entry for the boss in
  // the replay, the damage is 0.
  const Amount hurt = std::clamp<Amount>(before - left, 0, before);
  boss.set("hp", before - hurt);
  boss.child("hurt").add(std::to_string(call.me().guid()), hurt);
  call.reply("boss_stamp", call.now());
  call.reply("boss_hurt", hurt);
  return replay.record();
}

Json GuildBoss::ladder() const {
  std::vector<std::pair<Amount, Character>> hurt;
  for (const Character& member : guild_.members()) {
    const Amount dealt = row_ == 0 ? 0 : state().child("hurt")[std::to_string(member.guid())];
    if (dealt > 0) hurt.emplace_back(dealt, member);
  }
  // Equal damage keeps the members' order.
  std::ranges::stable_sort(hurt, std::greater<>(), &std::pair<Amount, Character>::first);
  Json list = Json::list();
  for (const auto& [dealt, member] : hurt) {
    Json row = guild_.memberRecord(member);
    row.set("boss_hurt", std::to_string(dealt));
    list.push(row);
  }
  return list;
}

}  // namespace tripod::realm
