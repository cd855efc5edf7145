#include "data/guide_rows.h"

#include "data/fields.h"

namespace tripod {

void HelpNavRow::fields(Fields& f) {
  f("id", id)("dialogue", dialogue)("x", x)("y", y)("tips_y", tips_y)("command", command)("window", window);
  f("save", save)("sound", sound);
}

void LevelUpNewRow::fields(Fields& f) {
  f("level", level)("name", name)("windows", windows)("index", index);
}

}  // namespace tripod
