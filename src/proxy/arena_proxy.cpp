#include "proxy/arena_proxy.h"

#include <algorithm>

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_arena.h"
#include "model/role_heros.h"
#include "proxy/outcomes.h"
#include "proxy/quest_proxy.h"

namespace tripod {
namespace {

/// Unlike `Json::has`, this counts a field that is null.
bool namesField(const Json& record, std::string_view name) {
  return std::ranges::any_of(record.fields(), [&](const Json::Field& field) { return field.first == name; });
}

ArenaRanking rankingOf(const Reply& reply) {
  return {reply["ladder"].toInt(), readRecord<std::vector<Competitor>>(reply["list"]["1"]),
          readRecord<std::vector<Competitor>>(reply["list"]["2"])};
}

}  // namespace

void Competitor::fields(Fields& f) {
  f("guid", guid)("name", name)("level", level)("power", power)("ladder", ladder)("icon", icon);
}

ArenaInfo& ArenaProxy::info() const {
  std::optional<ArenaInfo>& record = player().arena.info;
  return record ? *record : record.emplace();
}

void ArenaProxy::getInfo() {
  const auto onInfo = [this](const Reply& reply) {
    if (!namesField(reply.retval(), "arena")) return;
    player().arena.info = readRecord<ArenaInfo>(reply["arena"]);
    getCompetitors();
  };
  doCall("arena.info", {}, onInfo, {.overlay = Overlay::kHint});
}

void ArenaProxy::getCompetitors() {
  const auto onCompetitors = [this](const Reply& reply) {
    notify(ArenaRankingArrived{reply.hasRetval() ? std::optional(rankingOf(reply)) : std::nullopt});
  };
  doCall("arena.getCompetitors", {}, onCompetitors, {.overlay = Overlay::kHint});
}

void ArenaProxy::fight(int ladder, std::function<void(const ArenaFought&)> fought) {
  doCall("arena.fight", {{"ladder", ladder}},
         [this, fought = std::move(fought)](const Reply& reply) { onFought(reply, fought); },
         {.overlay = Overlay::kHint});
}

void ArenaProxy::onFought(const Reply& reply, const std::function<void(const ArenaFought&)>& fought) {
  if (!reply.hasRetval()) return;
  combat::BattleRecord fight = takeFight(player(), reply["result"]);
  updateRecord(info().ladder_max, reply["ladder_max"]);
  updateRecord(info().stamp, reply["arena_stamp"]);
  if (reply.retval().has("add_exp")) player().heros.addTroopExp(reply["add_exp"].toInt64());
  ++player().role.arena_combat_times;
  updateRecord(info().ladder, reply["ladder"]);
  get<QuestProxy>().update_daily(DailyQuest::kArenaFights, 1);
  fought(ArenaFought{std::move(fight), reply.gains.items_list});
}

void ArenaProxy::exchange(int id) {
  doCall("arena.exchange", {{"id", id}}, [this](const Reply& reply) { onExchanged(reply); });
}

void ArenaProxy::onExchanged(const Reply& reply) {
  if (!reply.hasRetval()) return;
  info().integral -= std::max<Amount>(reply["dec_arena_integral"].toInt64(), 0);
  updateRecord(info().stamp, reply["stamp"]);
  // The income that the server has banked on this occasion follows the goods, and is no part of the bargain.
  DisplayItems goods = reply.gains.items_list;
  if (goods.size() > 1) goods.erase(goods.begin() + 1);
  notify(ArenaPointsExchanged{std::move(goods)});
}

void ArenaProxy::getReward(int id) {
  const auto take = [this](const Reply& reply) {
    updateRecord(info().reward_str, reply["reward_str"]);
    notify(RewardClaimed::of(reply));
  };
  doCall("arena.getReward", {{"id", id}}, take);
}

}  // namespace tripod
