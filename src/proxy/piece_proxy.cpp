/*
 * Sends the requests about fragments and turns their replies into changes to the player, messages
 * and windows. Each request hands `doCall` a handler that runs on success and does nothing further
 * when `retval` is missing, save for the list of holders, which goes straight to the window. A
 * rob's outcome goes back to the asker through its callback.
 */
#include "proxy/piece_proxy.h"

#include <fmt/core.h>

#include "data/fields.h"
#include "model/player.h"
#include "model/role_heros.h"
#include "model/role_troops.h"
#include "proxy/outcomes.h"
#include "shell/window_names.h"

namespace tripod {

void RobTarget::fields(Fields& f) {
  f("guid", guid)("char_name", char_name)("level", level)("power", power)("hero_id", hero_id)("item_id", item_id);
}

void RobTargets::fields(Fields& f) {
  f("skill_id", skill_id)("list", list);
}

void PieceProxy::getList(int skill_id) {
  doCall("piece.getList", {{"skill_id", skill_id}}, [this](const Reply& reply) {
    windows().replaceWindow(kPieceRobWindow, RobParams{readRecord<RobTargets>(reply.retval())}, Leave::kKeep);
  });
}

void PieceProxy::sell(int skill_id) {
  doCall("piece.sell", {{"skill_id", skill_id}}, [this](const Reply& reply) {
    // A success may carry no `retval`; then no sale is reported and nothing is announced.
    if (!reply.hasRetval()) return;
    tell(fmt::format("出售成功，获得银两{}", reply["inc_gold"].toInt64()));
    notify(PieceSold{});
  });
}

void PieceProxy::compose(int skill_id) {
  const auto take = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    showGainsSideBySide(reply);
    notify(PieceComposed{});
  };
  doCall("piece.compose", {{"skill_id", skill_id}}, take);
}

void PieceProxy::rob(int skill_id, Guid d_guid, int item_id, std::function<void(const PieceFought&)> fought) {
  doCall("piece.rob", {{"d_guid", d_guid}, {"skill_id", skill_id}, {"item_id", item_id}},
         [this, fought = std::move(fought)](const Reply& reply) { onRobbed(reply, fought); });
}

void PieceProxy::onRobbed(const Reply& reply, const std::function<void(const PieceFought&)>& fought) {
  if (!reply.hasRetval()) return;
  // Experience and troops are optional in the reply, and a part that is missing leaves the
  // player's own as it was.
  if (reply.retval().has("add_exp")) player().heros.addTroopExp(reply["add_exp"].toInt64());
  if (reply.retval().has("troops")) player().troops.init(reply["troops"]);
  PieceFought outcome{.items_list = reply.gains.items_list};
  // Without a `result` the outcome keeps an empty record, which tells the robber that no fight
  // took place.
  if (reply.retval().has("result")) outcome.result = takeFight(player(), reply["result"]);
  // The player is up to date before anyone hears of the rob, and the announcement goes out before
  // the asker's callback.
  notify(PieceRobbed{});
  fought(outcome);
}

}  // namespace tripod
