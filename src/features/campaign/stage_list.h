#pragma once

#include <string>
#include <vector>

namespace tripod {

class Player;
struct MapRow;

/// A line of a chapter's stage list.
struct StageListRow {
  enum class Kind { kHeader, kStage, kDetail, kReward, kNextChapter };

  Kind kind = Kind::kHeader;
  /// Only for a stage and for the detail panel below it.
  const MapRow* stage = nullptr;
};

/// The chapter of the next stage. No later one can be shown.
int currentChapter(const Player& player);
/// What the player sees of a chapter. `expanded` is the stage whose detail panel is open, or null.
std::vector<StageListRow> stageListRows(const Player& player, int chapter, const MapRow* expanded);

/// The runs that one sweep of the stage would make.
int sweepCount(const Player& player, const MapRow& stage);
/// The time until sweeping is allowed again, else the runs on offer, if any.
std::string sweepLabel(const Player& player, const MapRow& stage);

}  // namespace tripod
