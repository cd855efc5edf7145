/*
 * Binds the hero, advancement, star, fusion, experience and formation tables to their rows.
 * Families of columns are bound by a suffix or a loop instead of one by one. Relation::targets
 * works on the condition that HeroRow::fields has bound.
 */
#include "data/hero_rows.h"

#include "data/fields.h"

namespace tripod {

void HeroRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("skill", skill)("up_level", up_level)("up_id", up_id)("req_level", req_level)("item_id", item_id);
  f("number", number).nullable("sound", sound);
  base.columns(f);
  per_level.columns(f, "_up");
  for (int i = 0; i < kRelationSlots; ++i) {
    // Columns count from 1 and the array from 0, so relations[0] belongs to relation_name1 and
    // relations[5] to relation_name6.
    const std::string slot = std::to_string(i + 1);
    f.nullable("relation_name" + slot, relations[i].name)("relation_desc" + slot, relations[i].desc);
    f.nullable("relation_condition" + slot, relations[i].condition)("relation_effect" + slot, relations[i].effect);
  }
}

void HeroUpRow::fields(Fields& f) {
  f("up_level", up_level)("req_number", req_number)("req_honour", req_honour);
  percent.columns(f, "_per");
}

void HeroStarRow::fields(Fields& f) {
  f("up_level", up_level)("star", star);
}

void HetiRow::fields(Fields& f) {
  f("id", id)("hero_id", hero_id)("req_number", req_number)("req_level", req_level)("req_hero_id", req_hero_id);
  for (std::size_t i = 0; i < req_id.size(); ++i) f("req_id" + std::to_string(i + 1), req_id[i]);
}

void ExpRow::fields(Fields& f) {
  f("hero_exp", hero_exp)("horse_exp", horse_exp)("training_exp", training_exp)("cost", cost)("acccost", acccost);
  f("up_reward", up_reward);
}

void FormationRow::fields(Fields& f) {
  f("id", id)("troops", troops);
}

NumberList Relation::targets() const {
  // The first number is the kind, so "1 15 27" yields 15 and 27. An empty list has to be caught
  // first, since begin() + 1 would lie beyond its end.
  return condition.empty() ? NumberList() : NumberList(std::vector<int>(condition.begin() + 1, condition.end()));
}

}  // namespace tripod
