/*
 * Pairs the members of a fight's record with their names in the data, one visitor call each; a
 * member not listed, such as `items_list`, is not carried.
 */
#include "combat/battle_record.h"

#include "data/fields.h"

namespace tripod::combat {

void Clash::fields(Fields& f) {
  f("round_arr", round_arr);
}

void SoldierLoss::fields(Fields& f) {
  f("id", id)("amount", amount);
}

void BattleRetval::fields(Fields& f) {
  f("baseInfo", baseInfo)("combat", combat)("map_id", map_id)("type", type)("map_name", map_name);
  f("results", results)("m_stars", m_stars)("add_exp", add_exp);
  f("d_soldier_list", d_soldier_list)("up_level", up_level)("open_map", open_map);
}

void BattleRecord::fields(Fields& f) {
  f("retval", retval)("dialogue", dialogue);
}

}  // namespace tripod::combat
