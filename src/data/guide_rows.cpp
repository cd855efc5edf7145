/*
 * Binds the columns of guide steps and level-up features to their members, passing the guide's
 * optional texts through nullable.
 */
#include "data/guide_rows.h"

#include "data/fields.h"

namespace tripod {

void HelpNavRow::fields(Fields& f) {
  f("id", id)("x", x)("y", y)("tips_y", tips_y)("save", save);
  f.nullable("dialogue", dialogue).nullable("command", command).nullable("window", window).nullable("sound", sound);
}

void LevelUpNewRow::fields(Fields& f) {
  f("level", level)("name", name)("windows", windows)("index", index);
}

}  // namespace tripod
