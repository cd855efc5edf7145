#include "proxy/map_proxy.h"

#include "base/numbers.h"
#include "data/fields.h"
#include "data/map_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_maps.h"
#include "proxy/outcomes.h"
#include "proxy/quest_proxy.h"

namespace tripod {
namespace {

constexpr int kComputedOnDevice = 2;

/// What a run may carry, in the order in which its summary names it.
constexpr const char* kRunLoot[] = {"inc_item",  "inc_equip", "inc_skill",  "inc_hero",
                                    "inc_horse", "inc_stone", "inc_honour", "inc_mice"};

}  // namespace

void MapProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().maps.info = readRecord<Table<ChapterRecord>>(reply.retval());
}

void MapProxy::combat(int map_id) {
  const auto take = [this](const Reply& reply) {
    const BattleParams battle = takeBattle(reply);
    reportDailyQuest();
    windows().replaceWindow(kBattleWindow, battle, Leave::kKeep);
  };
  if (doCall("map.combat_1", {{"map_id", map_id}}, take, {.overlay = Overlay::kTransparent})) {
    expectQuestProgress(map_id, 1);
  }
}

bool MapProxy::save(const FightReport& report, std::function<void()> onGiveUp) {
  Json body{{"type", kComputedOnDevice}, {"result", report.won ? 1 : 0}, {"map_id", report.map_id}, {"hp", report.hp}};
  if (report.skip) body.set("skip", 1);
  return doCall("map.save", std::move(body), [this](const Reply& reply) { onSaved(reply); },
                {.onGiveUp = std::move(onGiveUp)});
}

void MapProxy::onSaved(const Reply& reply) {
  if (reply["results"].toInt() == 1) {
    updateRecord(player().role.map, reply["new_map"]);
    player().heros.addTroopExp(reply["add_exp"].toInt64());
  }
  // Before the new stars are stored, so that a first win still has its closing lines.
  const MapSaved saved{takeBattle(reply)};
  if (const MapRow* stage = stageOf(reply)) {
    ChapterRecord& chapter = player().maps.record(stage->group_id);
    updateRecord(chapter.stars, reply["stars"]);
    updateRecord(chapter.battle_number, reply["battle_number"]);
  }
  ++player().role.map_combat_times;
  notify(saved);
}

void MapProxy::update() {
  doCall("map.update", {}, [this](const Reply& reply) {
    player().maps.info = readRecord<Table<ChapterRecord>>(reply["list"]);
    updateRecord(player().role.map, reply["map"]);
    notify(MapUpdated{});
  });
}

void MapProxy::sweeping(int map_id, int times) {
  const auto take = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    onSwept(reply);
    reportDailyQuest();
  };
  if (doCall("map.sweeping", {{"map_id", map_id}, {"times", times}}, take)) expectQuestProgress(map_id, times);
}

void MapProxy::onSwept(const Reply& reply) {
  updateRecord(player().role.sweeping_stamp, reply["sweeping_stamp"]);
  if (const MapRow* stage = stageOf(reply)) {
    updateRecord(player().maps.record(stage->group_id).battle_number, reply["battle_number"]);
  }
  Swept swept{.map_id = reply["map_id"].toInt(), .add_exp = reply["add_exp"].toInt64()};
  swept.up_level = takeLevelUp(player(), reply["up_level"]);
  player().heros.addTroopExp(clampToInt64(reply["add_exp"].toNumber() * reply["times"].toNumber()));

  const std::string silver = "银两 x" + std::to_string(reply["add_gold"].toInt64()) + " ";
  for (const Json& run : reply["inc_list"].items()) swept.runs.push_back(silver + creditRun(run));
  notify(swept);
}

// A run's loot travels inside the list of runs, where the remoting client does not look for gains. It is credited
// here, whatever screen the reply finds and whether or not the sweep's result can be shown: the server has given it,
// and crediting it only with the result would lose it until the next login. It is credited as a reply's gains are, so
// that the codex marks a type first won in a sweep at once, as the server records it and as the next login's codex
// shows it.
std::string MapProxy::creditRun(const Json& run) {
  std::string summary;
  for (const char* field : kRunLoot) summary += applyGains(player(), {{field, run[field]}}).add_str;
  return summary;
}

void MapProxy::clear_sweeping() {
  doCall("map.clear_sweeping", {}, [this](const Reply& reply) {
    updateRecord(player().role.sweeping_stamp, reply["sweeping_stamp"]);
    notify(SweepWaitCleared{});
  });
}

void MapProxy::get_ap(int map_big_id) {
  doCall("map.get_ap", {{"map_big_id", map_big_id}}, [this](const Reply& reply) {
    const int chapter = reply["map_big_id"].toInt();
    if (!tables().BasicMapInfo.getListByGroupID(chapter).empty()) player().maps.record(chapter).ap = 1;
    notify(ChapterRewardTaken{});
  });
}

void MapProxy::resetBattle(int map_id) {
  const auto onReset = [this](const Reply& reply) {
    updateRecord(player().role.map_reset, reply["map_reset"]);
    if (const MapRow* stage = stageOf(reply)) {
      player().maps.record(stage->group_id).battle_number = readRecord<NumberList>(reply["battle_number"]);
    }
    notify(ChallengesReset{});
  };
  doCall("map.resetBattle", {{"map_id", map_id}}, onReset, {.overlay = Overlay::kTransparent});
}

const MapRow* MapProxy::stageOf(const Reply& reply) const {
  return tables().BasicMapInfo.getMapByID(reply["map_id"].toInt());
}

BattleParams MapProxy::takeBattle(const Reply& reply) {
  BattleParams battle{.parent = kCampaignWindow, .result = takeFight(player(), reply.body)};
  if (battle.result.retval) battle.result.retval->items_list = reply.gains.items_list;
  if (const MapRow* stage = stageOf(reply)) {
    const bool hasStar = player().maps.record(stage->group_id).stars.digit(stage->sort) > 0;
    if (!hasStar) battle.result.dialogue = tables().BasicMapsDialogue[stage->id].dialogue;
  }
  return battle;
}

void MapProxy::expectQuestProgress(int map_id, int fights) {
  const MapRow* stage = tables().BasicMapInfo.getMapByID(map_id);
  if (stage == nullptr) return;
  pending_quest_kind_ = stage->isTreasure() ? DailyQuest::kTreasureStages : DailyQuest::kStages;
  pending_quest_count_ = fights;
}

void MapProxy::reportDailyQuest() {
  get<QuestProxy>().update_daily(pending_quest_kind_, pending_quest_count_);
}

}  // namespace tripod
