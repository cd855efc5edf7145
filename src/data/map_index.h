#pragma once

#include <vector>

#include "data/table.h"

namespace tripod {

struct MapRow;

/// The stages grouped into chapters. It points into the stage table, so it is built anew whenever that is loaded.
class MapIndex {
 public:
  using Stages = std::vector<const MapRow*>;

  void init(const Table<MapRow>& stages);

  int chapterCount() const { return group_list_.size(); }
  /// Empty for a chapter that does not exist.
  const Stages& getListByGroupID(int chapter) const { return group_list_[chapter]; }
  /// The stages that count towards a chapter's perfection: all but its treasure stage.
  Stages getListByGroupIDNoType3(int chapter) const;
  /// Null when there is no such stage.
  const MapRow* getMapByID(int id) const;
  /// The chapter of the stage after the furthest one cleared; the last chapter when all are cleared.
  int currentChapter(int furthestCleared) const;

 private:
  Table<Stages> group_list_;
};

}  // namespace tripod
