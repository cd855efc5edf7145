#pragma once

#include "data/flag_string.h"
#include "data/map_index.h"
#include "data/number_list.h"
#include "data/units.h"

namespace tripod {

class Fields;

/// The progress in one chapter; both lists are by the stages' `sort`.
struct ChapterRecord {
  FlagString stars;
  /// The fights and sweep runs used today.
  NumberList battle_number;
  /// 1 once the chapter's stamina reward is taken.
  int ap = 0;

  void fields(Fields& f);
};

/// The campaign progress.
struct RoleMaps {
  static constexpr int kFullStars = 3;
  /// The most runs of one sweep.
  static constexpr int kMostSweeps = 5;

  /// The ingots that end a sweep wait of that length: one for each three minutes begun.
  static Amount priceOfSweepWait(Seconds wait);

  /// By chapter. A chapter without a record reads as an empty one.
  Table<ChapterRecord> info;

  /// The record to write to, created when missing. The chapter is one of the stage table's.
  ChapterRecord& record(int chapter);
  int stars(const MapRow& stage) const;
  int challengesUsed(const MapRow& stage) const;
  int challengesLeft(const MapRow& stage) const;
  /// Whether the chapter exists and all its stages but the treasure stage have three stars.
  bool isPerfect(const MapIndex& index, int chapter) const;
};

}  // namespace tripod
