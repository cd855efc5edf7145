#include "proxy/ladder_war_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_ladder_war.h"
#include "proxy/outcomes.h"

namespace tripod {

LadderWarInfo& LadderWarProxy::info() const {
  return player().ladder_war.info;
}

void LadderWarProxy::getInfo() {
  doCall("ladder_war.getInfo", {}, [this](const Reply& reply) {
    info() = reply.retval().isRecord() ? readRecord<LadderWarInfo>(reply.retval()) : LadderWarInfo{};
    if (info().ladder_war) player().role.ladder_war = *info().ladder_war;
    // Else a new day's reward would show as claimed until the next login.
    updateRecord(player().role.ladder_war_get, reply["ladder_war_get"]);
    // Opened again from its own refresh button, the window only redraws.
    windows().replaceWindow(kLadderWarWindow);
  });
}

void LadderWarProxy::fight(int id, std::function<void(const combat::BattleRecord&)> fought) {
  doCall("ladder_war.fight", {{"id", id}},
         [this, fought = std::move(fought)](const Reply& reply) { onFought(reply, fought); });
}

void LadderWarProxy::onFought(const Reply& reply, const std::function<void(const combat::BattleRecord&)>& fought) {
  if (reply.hasRetval()) {
    Json taken = Json::record();
    for (const char* field : {"ladder_war_now", "ladder_war_stamp", "list"}) {
      if (reply.retval().has(field)) taken.set(field, reply[field]);
    }
    updateRecord(info(), taken);
    if (reply.retval().has("add_exp")) player().heros.addTroopExp(reply["add_exp"].toInt64());
  }
  const combat::BattleRecord battle = takeFight(player(), reply["result"]);
  notify(LadderWarUpdated{});
  // The battle shows no gains: the reply's own are not passed on.
  if (battle.retval && battle.retval->combat) fought(battle);
}

void LadderWarProxy::getReward() {
  const auto take = [this](const Reply& reply) {
    player().role.ladder_war_get = 1;
    notify(LadderRewardClaimed{reply.gains.items_list});
  };
  doCall("ladder_war.getReward", {}, take);
}

}  // namespace tripod
