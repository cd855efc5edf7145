/*
 * Reads and extends the campaign progress, kept as one record per chapter with a stage's `sort` as
 * the position inside it. Reading leaves the table as it is, while `record` makes room for
 * writing.
 */
#include "model/role_maps.h"

#include <algorithm>

#include "data/fields.h"
#include "data/map_rows.h"

namespace tripod {

void ChapterRecord::fields(Fields& f) {
  f("stars", stars)("battle_number", battle_number)("ap", ap);
}

Amount RoleMaps::priceOfSweepWait(Seconds wait) {
  constexpr Seconds kWaitPerIngot = 180;
  // Rounds up: 180 seconds cost 1 ingot, 181 cost 2, and no wait costs 0.
  return (std::max<Seconds>(wait, 0) + kWaitPerIngot - 1) / kWaitPerIngot;
}

ChapterRecord& RoleMaps::record(int chapter) {
  if (chapter > info.size()) info.rows.resize(chapter);
  // Chapters count from 1 and rows from 0.
  return info.rows.at(chapter - 1);
}

int RoleMaps::stars(const MapRow& stage) const {
  return info[stage.group_id].stars.digit(stage.sort);
}

int RoleMaps::challengesUsed(const MapRow& stage) const {
  return info[stage.group_id].battle_number.at(stage.sort);
}

int RoleMaps::challengesLeft(const MapRow& stage) const {
  return stage.battle_number - challengesUsed(stage);
}

bool RoleMaps::isPerfect(const MapIndex& index, int chapter) const {
  const MapIndex::Stages stages = index.getListByGroupIDNoType3(chapter);
  // Without the empty test an unknown chapter would pass, since all_of is true of an empty list.
  return !stages.empty() &&
         std::ranges::all_of(stages, [&](const MapRow* stage) { return stars(*stage) == kFullStars; });
}

}  // namespace tripod
