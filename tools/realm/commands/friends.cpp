/*
 * Describes a character's lineup for another player to view. `look` builds the character's model
 * and makes one entry for each troop with a hero; `entryOf` fills it with the hero, stats, gear,
 * mount and soldiers, and leaves empty slots to the part helpers, which answer `kNone`. Table rows
 * go out with their numbers as text, while levels, amounts and power stay numbers.
 */
#include "data/fields.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/skill_rows.h"
#include "model/equip.h"
#include "model/hero.h"
#include "model/horse.h"
#include "model/role_troops.h"
#include "model/skill.h"
#include "model/troop.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// An empty slot.
const Json kNone = 0;

// Fits anything with `level()` and `info()`, so skills, equipment and mounts share one shape.
template <class Object>
Json partOf(const std::shared_ptr<Object>& object) {
  if (!object) return kNone;
  return Json{{"level", object->level()}, {"basic", writeRecord(object->info(), Numbers::kAsText)}};
}

Json horsePart(const std::shared_ptr<cHorse>& mount) {
  // Checked before `partOf`, whose answer for an empty slot is a plain 0 that has no place for
  // `genius`.
  if (!mount) return kNone;
  Json part = partOf(mount);
  Json talents = Json::list();
  for (const GeniusRow* talent : mount->getTalentTextList()) talents.push(writeRecord(*talent, Numbers::kAsText));
  part.set("genius", std::move(talents));
  return part;
}

Json soldierPart(const cTroop& troop) {
  const SoldierRow* type = troop.soldierType();
  // A troop that has a soldier type but no soldiers left counts as an empty slot too.
  if (!type || troop.data.soldier_number <= 0) return kNone;
  return Json{{"amount", troop.data.soldier_number}, {"basic", writeRecord(*type, Numbers::kAsText)}};
}

// The troop must have a hero, as it is used without a check; `look` leaves the others out.
Json entryOf(const cTroop& troop) {
  const auto hero = troop.hero();
  const Stats stats = troop.getAttribute();
  Json relation = Json::list();
  // One 1 or 0 for each relation, in the order the troop gives them, with inactive ones kept so
  // that positions still match.
  for (const bool active : troop.getRelation()) relation.push(active ? 1 : 0);
  return Json{{"hero", Json{{"data", writeRecord(hero->data, Numbers::kAsText)},
                            {"basic", writeRecord(hero->info(), Numbers::kAsText)},
                            {"skill", writeRecord(hero->innateSkill().info(), Numbers::kAsText)}}},
              {"basic_attribute", Json::list({stats.hp, stats.att, stats.def, stats.str, stats.intellect})},
              {"power", troop.getPower()},
              {"skill1", partOf(troop.skill(1))},
              {"skill2", partOf(troop.skill(2))},
              {"equip1", partOf(troop.equip(1))},
              {"equip2", partOf(troop.equip(2))},
              {"equip3", partOf(troop.equip(3))},
              {"horse", horsePart(troop.horse())},
              {"soldier", soldierPart(troop)},
              {"relation", std::move(relation)}};
}

/// Any character's lineup as the client's formulas see it: the troops with a hero, in lineup order.
void look(Call& call) {
  const Character other = call.world().character(call.number("d_guid", 1));
  const auto model = other.player();
  Json list = Json::list();
  for (const auto& troop : model->troops.data) {
    // Troops without a hero leave no gap: if only the first and third have one, the list holds two
    // entries.
    if (troop->hero()) list.push(entryOf(*troop));
  }
  call.reply("char_name", other.name());
  call.reply("list", std::move(list));
}

}  // namespace

void addFriendsCommands(Commands& commands) {
  commands.add("friends.look", look);
}

}  // namespace tripod::realm
