#include "model/role_ladder_war.h"

#include "data/fields.h"

namespace tripod {

void LadderTarget::fields(Fields& f) {
  f("id", id)("power", power)("hero_id", hero_id)("ladder", ladder)("playerguid", playerguid);
  // Servers mark an empty place with anything that is not text.
  Json holder = char_name ? Json(*char_name) : Json();
  f("char_name", holder);
  char_name = holder.isText() ? holder.optText() : std::nullopt;
}

void LadderWarInfo::fields(Fields& f) {
  f("ladder_war_now", ladder_war_now)("ladder_war_stamp", ladder_war_stamp)("list", list)("ladder_war", ladder_war);
}

}  // namespace tripod
