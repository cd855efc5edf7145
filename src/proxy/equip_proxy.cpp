/*
 * Sends the equipment requests and applies their answers to the player's pieces, mounts and
 * counters. Each request has a handler that changes the model before it announces the event, so
 * listeners read the new state. Pieces and mounts are found by the ids in the reply, not by those
 * that were asked for.
 */
#include "proxy/equip_proxy.h"

#include "base/numbers.h"
#include "data/number_list.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_equip.h"
#include "model/role_horse.h"
#include "proxy/quest_proxy.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr auto kEnchantSound = "sounds/enchant_success.mp3";

// Words the outcome of enhancing everything. Silver spent means success; with none spent, an
// `isEnchant` of 1 means that the silver ran short, and anything else that no piece needed it.
std::string oneEnchantOutcome(const Reply& reply) {
  const Amount spent = reply["dec_gold"].toInt64();
  if (spent > 0) return "强化成功，消耗银两" + std::to_string(spent);
  return reply["isEnchant"].toInt() == 1 ? "主公，银两不足了！" : "主公，没有需要强化的装备！";
}

}  // namespace

void EquipProxy::enchant(int id, int times) {
  callForRecord("equip.enchant", {{"id", id}, {"times", times}},
                [this, times](const Reply& reply) { onEnchantCompleteHandler(reply, times); });
}

void EquipProxy::one_enchant() {
  callForRecord("equip.one_enchant", {}, [this](const Reply& reply) { onOneEnchantCompleteHandler(reply); });
}

void EquipProxy::sell(const std::vector<int>& pieces, std::function<void(Amount)> sold) {
  callForRecord("equip.sell", {{"equip_id_str", idListText(pieces)}},
                [this, sold = std::move(sold)](const Reply& reply) { onSellCompleteHandler(reply, sold); });
}

void EquipProxy::repair(int id) {
  callForRecord("equip.repair", {{"id", id}}, [this](const Reply& reply) { onRepairCompleteHandler(reply); });
}

void EquipProxy::feed(int mountId, const std::vector<int>& pieces) {
  callForRecord("equip.feed", {{"id", mountId}, {"equip_id_str", idListText(pieces)}},
                [this](const Reply& reply) { onFeedCompleteHandler(reply); });
}

void EquipProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().equip.init(reply.retval());
}

void EquipProxy::onEnchantCompleteHandler(const Reply& reply, int times) {
  const auto piece = player().equip.getEquipById(reply["id"].toInt());
  // A reply without a level leaves the piece at its own.
  if (piece) piece->data.level = reply["level"].toInt(piece->level());
  Role& role = player().role;
  role.equip_enchant_times = reply["equip_enchant_times"].toInt(role.equip_enchant_times);
  // The daily quest advances by the `times` that were asked for, while the role's counter above is
  // taken from the reply.
  get<QuestProxy>().update_daily(DailyQuest::kEnchanting, times);
  notify(EquipEnchanted{piece});
  se().play(kEnchantSound);
}

void EquipProxy::onOneEnchantCompleteHandler(const Reply& reply) {
  if (reply["list"].isList()) player().equip.init(reply["list"]);
  if (const int added = reply["add_times"].toInt(); added > 0) {
    get<QuestProxy>().update_daily(DailyQuest::kEnchanting, added);
    // Here the reply gives an increment, not a total as after a single `enchant`: with 120 on the
    // role and an `add_times` of 5 the counter becomes 125. The clamp keeps the sum within an int.
    player().role.equip_enchant_times = clampToInt(player().role.equip_enchant_times + added);
  }
  se().play(kEnchantSound);
  // The key's presence decides, not its value: a `dec_gold` of 0 still opens the box, with one of
  // the two refusals.
  if (reply.retval().has("dec_gold")) tell(oneEnchantOutcome(reply));
  notify(EquipAllEnchanted{});
}

void EquipProxy::onSellCompleteHandler(const Reply& reply, const std::function<void(Amount)>& sold) {
  player().equip.removeEquipByStr(reply["dec_equip"].toText());
  notify(EquipSold{});
  sold(reply["inc_gold"].toInt64());
}

void EquipProxy::onRepairCompleteHandler(const Reply& reply) {
  const auto piece = player().equip.getEquipById(reply["id"].toInt());
  const EquipRow* type = tables().BasicEquip.find(reply["equip_id"].toInt());
  // A repair turns the piece into another type. The object, its instance id and its level stay,
  // and a type that the table does not know changes nothing.
  if (piece && type) piece->data.equip_id = type->id;
  notify(EquipRepaired{piece});
}

void EquipProxy::onFeedCompleteHandler(const Reply& reply) {
  player().equip.removeEquipByStr(reply["dec_equip"].toText());
  const auto mount = player().horse.getHorseById(reply["id"].toInt());
  if (mount) {
    // The reply's `exp` is itself a record that holds both the level and the points; a value it
    // lacks keeps the mount's own.
    mount->data.level = reply["exp"]["level"].toInt(mount->level());
    mount->data.exp = reply["exp"]["exp"].toInt64(mount->data.exp);
  }
  notify(HorseFed{mount});
}

}  // namespace tripod
