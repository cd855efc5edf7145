#include "proxy/camp_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "proxy/outcomes.h"
#include "proxy/quest_proxy.h"

namespace tripod {
namespace {

CampTaskDone readTaskDone(const Reply& reply, combat::BattleRecord record) {
  CampTaskDone done{.type = readRecord<CampTaskType>(reply["type"]),
                    .old_gw_id = reply["old_gw_id"].toInt(),
                    .answeredRight = reply["question"] == Json(0),
                    .reward = {.add_camp_exp = reply["add_camp_exp"].toInt64(),
                               .inc_honour = reply["inc_honour"].toInt64(),
                               .items_list = reply.gains.items_list,
                               .b_update = reply["b_update"].toInt() == 1}};
  if (record.retval && record.retval->combat) done.result = std::move(record);
  return done;
}

}  // namespace

void CampProxy::getInfo() {
  doCall("camp.getInfo", {}, [this](const Reply& reply) {
    onDataInitCompleteHandler(reply);
    windows().replaceWindow(kCampWindow, CampParams{.sound = true});
  });
}

void CampProxy::getRank() {
  doCall("camp.getRank", {}, [this](const Reply& reply) {
    player().camp.rank = readRecord<std::vector<CampRankEntry>>(reply.retval());
    notify(CampRankLoaded{});
  });
}

void CampProxy::jubaopen_up() {
  doCall("camp.jubaopen_up", {}, [this](const Reply& reply) {
    if (!reply.hasObject()) return;
    if (reply.retval().has("jbp_level")) copy(reply, {"jbp_level", "jbp_gold", "jbp_stamp"});
    notify(BowlUpgraded{});
  });
}

void CampProxy::jubaopen_get() {
  doCall("camp.jubaopen_get", {}, [this](const Reply& reply) {
    if (!reply.hasObject()) return;
    copy(reply, {"jbp_gold", "jbp_stamp"});
    notify(BowlCollected{});
  });
}

void CampProxy::tongquetai_up() {
  doCall("camp.tongquetai_up", {}, [this](const Reply& reply) {
    if (!reply.hasObject()) return;
    copy(reply, {"tqt_level"});
    notify(TowerUpgraded{});
  });
}

void CampProxy::gw_refuse() {
  doCall("camp.gw_refuse", {}, [this](const Reply& reply) {
    if (!reply.hasObject()) return;
    if (reply.retval().has("gw_id")) copy(reply, {"gw_id", "gw_stamp"});
    notify(CampUpdated{});
  });
}

void CampProxy::horse_catch(Payment type) {
  doCall("camp.horse_catch", {{"type", static_cast<int>(type)}},
         [this](const Reply& reply) { onHorseCatchCompleteHandler(reply); });
}

void CampProxy::appoint(std::string command, int id, int index) {
  doCall(std::move(command), {{"id", id}, {"index", index}}, [this](const Reply& reply) {
    if (!reply.retval().has("fujiang")) return;
    copy(reply, {"fujiang"});
    windows().replaceWindow(kDeputiesWindow);
  });
}

void CampProxy::doTask(Json body) {
  doCall("camp.gw", std::move(body), [this](const Reply& reply) { onGWCompleteHandler(reply); },
         {.overlay = Overlay::kTransparent});
}

void CampProxy::copy(const Reply& reply, std::initializer_list<const char*> fields) const {
  Json chosen = Json::record();
  for (const char* field : fields) chosen.set(field, reply[field]);
  updateRecord(player().camp.info, chosen);
}

void CampProxy::onGWCompleteHandler(const Reply& reply) {
  if (!reply.hasObject()) return;
  if (reply.retval().has("gw_id")) copy(reply, {"gw_id", "gw_stamp"});
  copy(reply, {"gw_horse"});
  if (reply.retval().has("level")) copy(reply, {"level", "exp"});

  if (reply.retval().has("add_exp")) player().heros.addTroopExp(reply["add_exp"].toInt64());
  const Json& result = reply["result"];
  if (reply.retval().has("troops")) player().troops.init(reply["troops"]);
  combat::BattleRecord fight = takeFight(player(), result);
  if (result.has("soldier_list")) player().soldier.init(result["soldier_list"]);

  get<QuestProxy>().update_daily(DailyQuest::kCampTasks, 1);
  notify(readTaskDone(reply, std::move(fight)));
  notify(CampUpdated{});
}

void CampProxy::onHorseCatchCompleteHandler(const Reply& reply) {
  if (!reply.retval().has("gw_horse")) return;
  player().camp.info.gw_horse = 0;
  if (reply["bOk"].toInt() == 1) {
    tell("捕捉成功！");
    announce("camp_catch_horse_success");
  } else if (reply.retval().has("dec_gold")) {
    tell("捕捉失败，返还" + std::to_string(reply["dec_gold"].toInt64()) + "银两！");
  } else {
    tell("捕捉失败！");
  }
}

void CampProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().camp.info = readRecord<CampInfo>(reply.retval());
}

}  // namespace tripod
