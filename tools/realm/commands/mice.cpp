/*
 * Draws stratagems for stone, feeds some to another to raise its level, and puts them into the
 * player's three slots. A stratagem's record keeps its type in `skill_id` and its gathered
 * experience in `exp`; the slots hold only record ids, so a comparison of types has to go through
 * the records.
 */
#include "data/skill_rows.h"
#include "model/config.h"
#include "model/exp_curve.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"

namespace tripod::realm {
namespace {

constexpr int kTenDraws = 10;

void getList(Call& call) {
  call.reply("list", call.me().mice().wireList());
  call.reply("equip", call.me().miceSlots().wire());
}

const MiceRow& typeOf(const Call& call, const Record& stratagem) {
  return found(call.tables().BasicMice.find(static_cast<int>(stratagem["skill_id"])));
}

/// A type of any grade, each grade half as likely as the one below it.
int drawType(Call& call) {
  const auto& types = call.tables().BasicMice;
  int weights = 0;
  // A type of grade 1 weighs 8, grade 2 weighs 4, grade 3 weighs 2, and from grade 4 on each
  // weighs 1.
  for (const MiceRow& type : types) weights += 1 << std::max(0, 4 - type.grade);
  // The roll is used up type by type: with weights 8 and 4, a roll of 9 leaves 1 after the first
  // type and falls to -3 at the second, which is drawn. The lower bound of 1 keeps the range valid
  // for an empty table, which then ends in the refusal below.
  int roll = call.random().between(1, std::max(weights, 1));
  for (const MiceRow& type : types) {
    roll -= 1 << std::max(0, 4 - type.grade);
    if (roll <= 0) return type.id;
  }
  refuse(Error::kServerFault);
}

void openMice(Call& call) {
  const bool ten = call.number("type", 1, 2) == 2;
  const DrawPrices& prices = call.config().open_mice_req;
  call.charge({.stone = call.discounted("activity_mice_discount", ten ? prices.ten : prices.one)});
  serveDaily(call, DailyAction::kUnsealing);
  for (int draw = 0; draw < (ten ? kTenDraws : 1); ++draw) call.grant(ObjectType::kMice, drawType(call));
  call.role().add("mice_times", ten ? kTenDraws : 1);
  call.replyFields(call.role(), {"mice_times"});
}

void upgrade(Call& call) {
  const int id = call.number("id", 1);
  const Record target = call.me().mice().get(id);
  Amount total = target["exp"];
  for (const int food : call.ids("skill_id_str")) {
    // The target would otherwise add its own experience to itself and then be consumed.
    require(food != id, Error::kNotAllowed);
    const Record stratagem = call.me().mice().get(food);
    // Food passes on what it has gathered plus the worth of its type: 30 and 50 raise a target
    // from 100 to 180.
    total += stratagem["exp"] + typeOf(call, stratagem).exp();
    call.consume(ObjectType::kMice, food);
  }
  const auto standing = standingOn(call.tables().BasicRoleSkillsExp, typeOf(call, target).grade, total);
  // A grade that the curve has no column for cannot grow.
  require(standing.has_value(), Error::kNotAllowed);
  // The experience is stored as a running total, not as a rest within the level, because the level
  // is worked out from the total each time.
  target.set({{"level", standing->level}, {"exp", total}});
  call.reply("id", id);
  call.reply("exp", Json{{"level", standing->level}, {"exp", total}});
}

void change(Call& call) {
  const int id = call.number("id", 1);
  const int index = call.number("index", 1, 3);
  const Record slots = call.me().miceSlots();
  require(call.me().level() >= call.config().mice_open_level[index], Error::kLevelTooLow);
  const int type = static_cast<int>(call.me().mice().get(id)["skill_id"]);
  for (int slot = 1; slot <= 3; ++slot) {
    // The slot being filled is left out, so a stratagem may replace another of its own type.
    if (slot == index) continue;
    const Record other = call.me().mice().child(slots["role_skill_id" + std::to_string(slot)]);
    // An empty slot has no record and passes. Comparing types also stops the same stratagem from
    // filling two slots.
    require(!other.exists() || other["skill_id"] != type, Error::kInUse);
  }
  slots.set("role_skill_id" + std::to_string(index), id);
  call.reply("id", id);
  call.reply("index", index);
}

}  // namespace

void addMiceCommands(Commands& commands) {
  commands.add("mice.getList", getList);
  commands.add("mice.open_mice", openMice);
  commands.add("mice.upgrade", upgrade);
  commands.add("mice.change", change);
}

}  // namespace tripod::realm
