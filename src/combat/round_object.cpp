/*
 * Hands the members of a replay step to a `Fields` visitor, each under its key in the record.
 * Nested types are passed on whole, except for the spot of a help marker.
 */
#include "combat/round_object.h"

#include "data/fields.h"

namespace tripod::combat {

void TargetEntry::fields(Fields& f) {
  f("d_index", d_index)("hurt", hurt)("add_hp", add_hp)("hp", hp)("anger", anger);
  f("crit", crit)("miss", miss)("block", block);
  f("dotRound", dotRound)("dotHurt", dotHurt)("controlRound", controlRound)("chenmoRound", chenmoRound);
  f("continueh_hp_round", continueh_hp_round)("continueh_hp", continueh_hp);
}

void ShownAttributes::fields(Fields& f) {
  f("index", index)("attribute_list", attribute_list);
}

void HelpSpot::fields(Fields& f) {
  f("x", x)("y", y)("tips_y", tips_y)("rotate", rotate)("text", text)("sound", sound);
}

void HelpMarker::fields(Fields& f) {
  // The spot's keys lie on the same level as the marker's own, not under a key `spot`, so a new
  // member of `HelpSpot` must not be keyed `_type` or `data`.
  spot.fields(f);
  f("_type", type)("data", data);
}

void RoundObject::fields(Fields& f) {
  f("a_index", a_index)("combat_round", combat_round)("camp", camp)("skill_id", skill_id)("power_v", power_v);
  f("round", round)("show_list", show_list);
  f("anger", anger)("continueh_hp", continueh_hp)("dotHurt", dotHurt)("dotRound", dotRound);
  f("controlRound", controlRound)("chenmoRound", chenmoRound)("add_hp", add_hp)("dec_hp", dec_hp);
  f("combat_effect", combat_effect)("hit_effect", hit_effect);
  f("dialogue", dialogue)("help", help);
}

}  // namespace tripod::combat
