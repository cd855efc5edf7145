#include "data/map_rows.h"

#include "base/numbers.h"
#include "base/text.h"
#include "data/fields.h"

namespace tripod {

StageFoes StageFoes::parse(std::string_view text) {
  StageFoes foes;
  for (const std::string& foe : split(text, ",")) {
    if (const auto words = split(foe, " "); words.size() == 3)
      foes.push_back({toInt(words[0]), toInt(words[1]), words[2]});
  }
  return foes;
}

std::string StageFoes::text() const {
  std::vector<std::string> foes;
  for (const StageFoe& foe : *this)
    foes.push_back(join({std::to_string(foe.hero_id), std::to_string(foe.icon), foe.name}, " "));
  return join(foes, ",");
}

void MapRow::fields(Fields& f) {
  f("id", id)("name", name)("desc", desc)("icon", icon)("group_id", group_id)("sort", sort)("type", type);
  f("show_loots", show_loots)("gold", gold)("exp", exp)("battle_number", battle_number);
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
