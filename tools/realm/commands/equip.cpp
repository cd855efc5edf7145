/*
 * Handles the caller's equipment: listing, enchanting, selling, repairing and feeding it to
 * mounts. Pieces are found by id among the caller's own, and their type row supplies prices and
 * grade. Both enchanting commands go through `raise`, which charges the silver, lifts the level
 * and counts the levels for the role and the daily quests.
 */
#include "data/gear_rows.h"
#include "model/config.h"
#include "model/equip_prices.h"
#include "model/exp_curve.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"

namespace tripod::realm {
namespace {

const EquipRow& typeOf(const Call& call, const Record& piece) {
  return found(call.tables().BasicEquip.find(piece["equip_id"]));
}

Amount costOfLevels(const Call& call, const Record& piece, int levels) {
  return enchantCost(call.tables(), typeOf(call, piece), static_cast<int>(piece["level"]), levels);
}

// The charge comes first because the price depends on the piece's present level. The lord's level
// is not checked here, so callers must do that before.
void raise(Call& call, const Record& piece, int levels) {
  call.charge({.gold = costOfLevels(call, piece, levels)});
  piece.add("level", levels);
  call.role().add("equip_enchant_times", levels);
  serveDaily(call, DailyAction::kEnchanting, levels);
}

void getList(Call& call) {
  call.replyWhole(call.me().equips().wireList());
}

void enchant(Call& call) {
  const Record piece = call.me().equips().get(call.number("id"));
  const int times = call.number("times", 1, kLargestEnchantBatch);
  // A piece may reach the lord's level but not pass it: under a level 30 lord, one at 27 takes 3
  // more levels at most.
  require(piece["level"] + times <= call.me().level(), Error::kLevelTooLow);
  raise(call, piece, times);
  call.replyFields(piece, {"id", "level"});
  call.replyFields(call.role(), {"equip_enchant_times"});
}

/// Raises the worn pieces towards the lord's level, the lowest first, as far as the silver reaches.
void oneEnchant(Call& call) {
  std::vector<Record> worn = call.me().equips().children();
  std::erase_if(worn, [&](const Record& piece) { return !call.me().isInUse(ObjectType::kEquip, piece["id"]); });
  int times = 0;
  bool isShort = false;
  // Climbing one level at a time keeps the pieces even: one raised from 3 to 4 is met again at 4
  // together with the others. For a level 5 lord the last raise is from 4 to 5.
  for (int level = 1, top = call.me().level(); level < top; ++level) {
    for (const Record& piece : worn) {
      if (piece["level"] != level) continue;
      // Passes over the piece without ending the search, as another may cost less. Checking here
      // also keeps `raise` from asking for silver the lord lacks after earlier raises have gone
      // through.
      if (call.role()["gold"] < costOfLevels(call, piece, 1)) {
        isShort = true;
        continue;
      }
      raise(call, piece, 1);
      ++times;
    }
  }
  // Without a raise nothing was charged, so the reply gets its zero here.
  if (times == 0) call.reply("dec_gold", 0);
  call.replyWhole({{"list", call.me().equips().wireList()}, {"add_times", times}, {"isEnchant", isShort ? 1 : 0}});
}

void sell(Call& call) {
  for (const int id : call.ids("equip_id_str")) {
    const Record piece = call.me().equips().get(id);
    // Valued while the piece still exists, hence before it is consumed.
    call.grant({.gold = saleValue(call.tables(), typeOf(call, piece), static_cast<int>(piece["level"]))});
    call.consume(ObjectType::kEquip, id);
  }
}

void repair(Call& call) {
  const Record piece = call.me().equips().get(call.number("id"));
  const EquipRow& damaged = typeOf(call, piece);
  require(damaged.repair_equip > 0, Error::kNotAllowed);
  call.charge({.honour = damaged.req_honour, .items = damaged.req_item});
  // Only the type changes; the piece keeps its id and its enchanted level.
  piece.set("equip_id", damaged.repair_equip);
  call.replyFields(piece, {"id", "equip_id"});
}

/// Feeds unworn pieces to a mount, by the experience of their grades.
void feed(Call& call) {
  const Record mount = call.me().horses().get(call.number("id"));
  Amount gained = 0;
  for (const int id : call.ids("equip_id_str")) {
    const Record piece = call.me().equips().get(id);
    const Amount* worth = call.config().horse_feed.find(typeOf(call, piece).grade);
    // A grade with no entry in `horse_feed` adds 0.
    gained += worth ? *worth : 0;
    call.consume(ObjectType::kEquip, id);
  }
  // The pieces' experience is summed first and applied in one step, with the lord's level passed
  // along.
  const MountStanding standing =
      mountStanding(call.tables().BasicExp, static_cast<int>(mount["level"]), mount["exp"], gained, call.me().level());
  mount.set({{"level", standing.level}, {"exp", standing.exp}});
  call.replyFields(mount, {"id"});
  call.reply("exp", Json{{"level", mount.text("level")}, {"exp", mount.text("exp")}});
}

}  // namespace

void addEquipCommands(Commands& commands) {
  commands.add("equip.getList", getList);
  commands.add("equip.enchant", enchant);
  commands.add("equip.one_enchant", oneEnchant);
  commands.add("equip.sell", sell);
  commands.add("equip.repair", repair);
  commands.add("equip.feed", feed);
}

}  // namespace tripod::realm
