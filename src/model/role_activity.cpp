/*
 * Names the stored fields of the daily activities and of the ranking entries. `ActivityData` nests
 * the drill, exploration, lottery and training records, each of which describes its own fields.
 */
#include "model/role_activity.h"

#include "data/fields.h"

namespace tripod {

void DrillInfo::fields(Fields& f) {
  f("items", items)("max", max)("times", times)("bOk", bOk);
}

void ExploreCell::fields(Fields& f) {
  f("type", type)("item_id", item_id)("number", number);
}

void LotteryInfo::fields(Fields& f) {
  f("open_number", open_number)("old_number", old_number)("now_number", now_number)("buy_gold", buy_gold);
  f("gold_all", gold_all);
}

void TrainSlot::fields(Fields& f) {
  f("index", index)("hero", hero)("start_stamp", start_stamp);
}

// `loaded` and the two rankings lie outside this record, so reading it does not set them.
void ActivityData::fields(Fields& f) {
  f("jiaochang_info", jiaochang_info)("explore_list", explore_list)("lottery", lottery)("train_info", train_info);
}

void RankingEntry::fields(Fields& f) {
  f("guid", guid)("char_name", char_name)("level", level)("power", power)("hero_id", hero_id);
}

}  // namespace tripod
