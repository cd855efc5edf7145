/*
 * Works out what the campaign map shows from the player's progress, without touching a widget. The
 * map window turns the rows into panels, and the sweep button's label and its request both take
 * their count from sweepCount, so they agree for the same player state. Positions in the result
 * are row indices in the list.
 */
#include "features/campaign/stage_list.h"

#include <fmt/core.h>

#include "data/map_rows.h"
#include "data/tables.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_maps.h"

namespace tripod {
namespace {

/// The stages up to the next one, and a treasure stage as soon as it is the only one missing.
MapIndex::Stages reachedStages(const MapIndex::Stages& chapter, int furthestCleared) {
  // Take stages 11 to 15 with a treasure last. With 12 cleared, 11 to 13 remain; with 13 cleared,
  // 11 to 14 remain, one short, so the whole chapter is returned. An empty chapter fails the size
  // test before back() is called.
  MapIndex::Stages reached = chapter;
  std::erase_if(reached, [&](const MapRow* stage) { return stage->id > furthestCleared + 1; });
  return reached.size() + 1 == chapter.size() && chapter.back()->isTreasure() ? chapter : reached;
}

}  // namespace

int currentChapter(const Player& player) {
  return player.tables.BasicMapInfo.currentChapter(player.role.map);
}

std::vector<StageListRow> stageListRows(const Player& player, int chapter, const MapRow* expanded) {
  using Kind = StageListRow::Kind;
  const MapIndex::Stages& all = player.tables.BasicMapInfo.getListByGroupID(chapter);
  const MapIndex::Stages reached = reachedStages(all, player.role.map);

  std::vector<StageListRow> rows{{Kind::kHeader}};
  for (const MapRow* stage : reached) {
    rows.push_back({Kind::kStage, stage});
    if (stage == expanded) rows.push_back({Kind::kDetail, stage});
  }
  if (reached.size() == all.size() && player.maps.info[chapter].ap == 0) rows.push_back({Kind::kReward});
  if (chapter < currentChapter(player)) rows.push_back({Kind::kNextChapter});
  return rows;
}

int sweepCount(const Player& player, const MapRow& stage) {
  const int runs = std::min(player.maps.challengesLeft(stage), RoleMaps::kMostSweeps);
  // A stage that costs nothing must not reach the division below. Nor is the count limited when
  // the player cannot afford one run; sweepLabel and checkStamina catch that case themselves. With
  // 8 runs possible, 25 points and a cost of 6, the result is 25 / 6 = 4.
  const bool isLimited = stage.action_point > 0 && player.role.action_point >= stage.action_point;
  return isLimited ? std::min(runs, player.role.action_point / stage.action_point) : runs;
}

std::string sweepLabel(const Player& player, const MapRow& stage) {
  if (const Seconds wait = player.role.sweeping_stamp - player.now(); wait > 0) return numberToTime(wait);
  if (player.maps.challengesLeft(stage) <= 0 || player.role.action_point < stage.action_point) return "";
  return fmt::format("扫荡{}次", sweepCount(player, stage));
}

}  // namespace tripod
