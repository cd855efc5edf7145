/*
 * Groups the stages once in init, then answers lookups by chapter or stage id with pointers into
 * the stage table.
 */
#include "data/map_index.h"

#include "data/map_rows.h"

namespace tripod {

void MapIndex::init(const Table<MapRow>& stages) {
  group_list_ = groupRows(stages, &MapRow::group_id);
}

MapIndex::Stages MapIndex::getListByGroupIDNoType3(int chapter) const {
  Stages stages = getListByGroupID(chapter);
  // This thins out a copy, so the stored chapter keeps its treasure stage.
  std::erase_if(stages, [](const MapRow* stage) { return stage->type >= StageType::kTreasure; });
  return stages;
}

const MapRow* MapIndex::getMapByID(int id) const {
  for (const Stages& chapter : group_list_) {
    for (const MapRow* stage : chapter) {
      if (stage->id == id) return stage;
    }
  }
  return nullptr;
}

int MapIndex::currentChapter(int furthestCleared) const {
  if (furthestCleared == 0) return 1;
  // Relies on stage ids that follow one another: a missing next id is taken as the end of the
  // campaign.
  const MapRow* next = getMapByID(furthestCleared + 1);
  return next != nullptr ? next->group_id : chapterCount();
}

}  // namespace tripod
