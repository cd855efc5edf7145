#include "data/map_rows.h"

#include "data/fields.h"

namespace tripod {

void MapRow::fields(Fields& f) {
  f("id", id)("name", name)("desc", desc)("icon", icon)("group_id", group_id)("sort", sort)("type", type);
  f("show_loots", show_loots)("gold", gold)("exp", exp)("battle_number", battle_number);
  f("action_point", action_point)("power", power);
}

void MapDescRow::fields(Fields& f) {
  f("id", id)("name", name)("desc", desc);
}

void DialogueLine::fields(Fields& f) {
  f("name", name)("icon", icon)("text", text)("fly", fly);
}

void Dialogue::fields(Fields& f) {
  f("1", before);
  f("2", after);
}

void MapDialogueRow::fields(Fields& f) {
  f("map_id", map_id)("dialogue", dialogue);
}

}  // namespace tripod
