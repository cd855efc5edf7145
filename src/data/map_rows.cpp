/*
 * Binds the campaign tables to their rows and converts a stage's foes between text and structs.
 * Dialogues are bound in layers: the row binds a Dialogue, which binds its two lists of lines, and
 * each line type names its own columns.
 */
#include "data/map_rows.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "data/fields.h"

namespace tripod {

StageFoes StageFoes::parse(std::string_view text) {
  StageFoes foes;
  for (const std::string& foe : split(text, ",")) {
    const auto words = split(foe, " ");
    // A piece counts only with exactly four words, so a foe's name must not contain a blank. "12 5
    // 2 Li" becomes hero type 12, icon 5, soldier type 2 and the name Li.
    if (words.size() == 4) foes.push_back({toInt(words[0]), toInt(words[1]), toInt(words[2]), words[3]});
  }
  return foes;
}

std::string StageFoes::text() const {
  std::vector<std::string> foes;
  for (const StageFoe& foe : *this) {
    foes.push_back(fmt::format("{} {} {} {}", foe.hero_id, foe.icon, foe.soldier_id, foe.name));
  }
  return join(foes, ",");
}

void MapRow::fields(Fields& f) {
  f("id", id)("name", name)("desc", desc)("group_id", group_id)("sort", sort)("type", type);
  f.nullable("icon", icon).nullable("show_loots", show_loots);
  f("gold", gold)("exp", exp)("battle_number", battle_number);
  f("action_point", action_point)("power", power)("level", level)("foes", foes);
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
