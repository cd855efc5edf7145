/*
 * Draws, upgrades and places stratagems. The collection in `player().mice` is filled by the entry
 * load and then changed from the replies, not when a request is sent, and a message follows each
 * stored change.
 */
#include "proxy/mice_proxy.h"

#include "data/number_list.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_mice.h"
#include "proxy/quest_proxy.h"

namespace tripod {

void MiceProxy::open_mice(MiceDraw draw) {
  const auto take = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    // A ten-draw counts as one step, like a single one.
    get<QuestProxy>().update_daily(DailyQuest::kUnsealing, 1);
    Role& role = player().role;
    // A reply without the count keeps the current one.
    role.mice_times = reply["mice_times"].toInt(role.mice_times);
    StratagemsDrawn drawn;
    if (reply.hasItemsList()) drawn.gains = reply.gains.items_list;
    notify(drawn);
    announce("open_mice");
  };
  doCall("mice.open_mice", {{"type", static_cast<int>(draw)}}, take);
}

void MiceProxy::upgrade(int id, const std::vector<int>& fed) {
  callForRecord("mice.upgrade", {{"id", id}, {"skill_id_str", idListText(fed)}}, [this](const Reply& reply) {
    // The fed stratagems leave the collection before the upgraded one is looked up, so it is found
    // among those that remain.
    player().mice.dec(reply["dec_mice"].toText());
    const auto stratagem = player().mice.getMiceById(reply["id"].toInt());
    if (stratagem) {
      const Json& grown = reply["exp"];
      // Level and experience fall back separately: a reply with only `exp` 40 leaves the level as
      // it was.
      stratagem->data.level = grown["level"].toInt(stratagem->data.level);
      stratagem->data.exp = grown["exp"].toInt64(stratagem->data.exp);
    }
    notify(StratagemUpgraded{stratagem});
  });
}

void MiceProxy::change(int id, int index, std::function<void()> placed) {
  callForRecord("mice.change", {{"id", id}, {"index", index}}, [this, placed = std::move(placed)](const Reply& reply) {
    // Without an id in the reply the slots stay as they were, yet the message and `placed` still
    // follow.
    if (const auto placedId = reply["id"].optInt()) player().mice.equip.set(reply["index"].toInt(), *placedId);
    notify(StratagemPlaced{});
    if (placed) placed();
  });
}

void MiceProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().mice.init(reply.retval());
}

}  // namespace tripod
