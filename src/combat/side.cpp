#include "combat/side.h"

#include "data/fields.h"

namespace tripod::combat {

void SkillEntry::fields(Fields& f) {
  f("id", id)("type", type)("level", level)("sort", sort)("odds", odds)("odds_up", odds_up);
  f("effect1", effect1)("effect2", effect2)("effect3", effect3);
}

void StratagemEntry::fields(Fields& f) {
  skill.fields(f);
  f("energy", energy)("round", round)("cold_down", cold_down);
}

void HeroEntry::fields(Fields& f) {
  f("index", index)("name", name)("icon", icon)("class", grade)("fight", fight);
  f("basic_list", basic_list)("attribute_list", attribute_list);
  f("soldier_id", soldier_id)("soldier_number", soldier_number);
  f("talent_skill", talent_skill)("active_skill_list", active_skill_list);
  // A server writes "none" as an empty list or text, which must not read as a hero without health.
  if (attribute_list == Attributes()) attribute_list.reset();
}

void GuidInfo::fields(Fields& f) {
  f("char_name", char_name)("power", power)("icon", icon)("level", level)("troop_id", troop_id);
}

void Square::fields(Fields& f) {
  for (auto& army : *this) {
    f.element(army);
    // Nobody could reach a fifth column, so a fight against it would never end.
    if (army.size() > kColumns) army.resize(kColumns);
  }
}

void Side::fields(Fields& f) {
  f("guidInfo", guidInfo)("square", square)("role_skill", role_skill);
  if (role_skill.size() > kStratagemSlots) role_skill.resize(kStratagemSlots);
}

void BaseInfo::fields(Fields& f) {
  f("att", att)("def", def);
}

void numberHeroes(BaseInfo& sides) {
  int index = 0;
  for (Side* side : {&sides.att, &sides.def}) {
    for (auto& army : side->square) {
      for (HeroEntry& hero : army) hero.index = index++;
    }
  }
}

}  // namespace tripod::combat
