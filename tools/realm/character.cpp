/*
 * Reads and changes one character's state, which lies under a single root record. `kindOf` decides
 * how an object is kept: as a stack keyed by its type, or as an instance keyed by a number that
 * troops and stratagem slots refer to. `catchUp` applies the time that has passed, so it has to
 * run before code that relies on regrown resources or on today's state.
 */
#include "realm/character.h"

#include <algorithm>
#include <stdexcept>

#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "realm/newcomer.h"
#include "realm/rivals.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

/// What a new instance holds besides its ids, level and experience.
Json ownFields(ObjectType type) {
  if (type == ObjectType::kHero) {
    return {{"up_level", 1}, {"foster", "0 0 0 0 0"}, {"foster_temp", ""},
            {"player", 0},   {"skill_level", 1},      {"skill_exp", 0}};
  }
  if (type == ObjectType::kHorse) return {{"train_number", 0}, {"genius2", ""}, {"genius3", ""}, {"genius4", ""}};
  return {};
}

/// Whether one of the fields whose names start with `prefix` holds the id.
bool holds(const Record& slots, std::string_view prefix, Amount id) {
  // The prefix "equip" covers `equip1` to `equip3`. Empty troop slots hold 0, so an id of 0 would
  // match them.
  return std::ranges::any_of(slots.json().fields(), [&](const Json::Field& field) {
    return field.first.starts_with(prefix) && field.second.toInt64() == id;
  });
}

}  // namespace

// The name is more than a label: `objects` uses it as a storage key, `add` as a codex key, and
// `isInUse` as the prefix of the troop slots. Changing one would cut off what is stored under it.
ObjectKind kindOf(ObjectType type) {
  switch (type) {
    case ObjectType::kHero: return {"hero", "hero_id", false};
    case ObjectType::kEquip: return {"equip", "equip_id", false};
    case ObjectType::kHorse: return {"horse", "horse_id", false};
    case ObjectType::kSkill: return {"skill", "skill_id", false};
    case ObjectType::kMice: return {"mice", "skill_id", false};
    case ObjectType::kItem: return {"item", "item_id", true};
    case ObjectType::kSoldier: return {"soldier", "soldier_id", true};
    default: throw std::invalid_argument(fmt::format("type {} is no kind of object", static_cast<int>(type)));
  }
}

Character::Character(World& world, Guid guid)
    : world_(&world), guid_(guid), root_(world.store(), "character/" + std::to_string(guid)) {}

bool Character::isRival() const {
  return guid_ >= 1 && guid_ <= kRivalCount;
}

bool Character::isComputer() const {
  return isRival() || isCrowdGuid(guid_);
}

bool Character::isGuided() const {
  return role()["help_nav_step"] < Role::kGuideFinished;
}

int Character::icon() const {
  return world_->tables().BasicHeros[headHero()].icon;
}

// The lords' faces are the players' own: a computer character shows the hero who leads its second troop.
int Character::headHero() const {
  Amount hero = lord()["hero_id"];
  // The troop's `hero` is an instance id, and the lookup in `heros` turns it into a type. Without
  // a second troop, a computer character shows its lord too.
  if (const Record second = troops().child(2); isComputer() && second.exists())
    hero = heros().child(second["hero"])["hero_id"];
  return static_cast<int>(hero);
}

Record Character::lord() const {
  return heros().child(kLordInstance);
}

Record Character::add(ObjectType type, int typeId, Amount amount) const {
  const ObjectKind kind = kindOf(type);
  // Checked before anything is written, so an unknown type leaves no record and uses up no id.
  if (world_->tables().findObject(type, typeId) == nullptr) {
    throw std::out_of_range(fmt::format("there is no {} of type {}", kind.name, typeId));
  }
  if (kind.stacked) {
    Record stack = objects(type).child(typeId);
    stack.set(kind.typeField, typeId);
    // Adds to what is there. An amount of 0 still leaves a stack of that type behind.
    stack.add("amount", amount);
    return stack;
  }
  // One counter serves all kinds, so no two instances of a character share an id. `lord` looks for
  // id 1, so the lord has to be the first instance added.
  const Amount id = root_.add("last_instance");
  Record instance = objects(type).child(id);
  instance.set({{"id", id}, {kind.typeField, typeId}, {"level", 1}, {"exp", 0}});
  instance.set(ownFields(type));
  // Stratagems are left out of the codex, and so are stacks, which have returned above.
  if (type != ObjectType::kMice) state("issue").setFlag(kind.name, typeId);
  return instance;
}

Record Character::addTroop(Amount heroId) const {
  // The next key is the size plus one, which relies on the troops being numbered from 1 without
  // gaps; after a gap it could hit a troop that exists.
  Record troop = troops().child(troops().size() + 1);
  troop.set("hero", heroId);
  for (const char* slot : {"equip1", "equip2", "equip3", "skill1", "skill2", "horse", "soldier_id", "soldier_number"}) {
    troop.set(slot, 0);
  }
  return troop;
}

int Character::troopLimit() const {
  int limit = 0;
  for (const Json& step : world_->config()["troop_number_list"].items()) {
    // The last step reached wins, so the list must rise by level: with steps (1, 1), (10, 2) and
    // (20, 3), level 15 allows 2 troops. Below the first step the limit is 0.
    if (step.at(0).toInt() <= level()) limit = step.at(1).toInt();
  }
  return limit;
}

int Character::soldierLimit() const {
  return level() * world_->config()["soldier_ratio"].toInt();
}

bool Character::isInUse(ObjectType type, Amount id) const {
  // Stratagems stand in slots of the character, not of a troop, so the search through the troops
  // would miss them.
  if (type == ObjectType::kMice) return holds(miceSlots(), "role_skill_id", id);
  const bool isDeputy = state("camp").numbers("fujiang").contains(static_cast<int>(id));
  if (type == ObjectType::kHero && (id == kLordInstance || isDeputy)) return true;
  // For a hero the prefix matches the troop's `hero` field, for a skill both `skill1` and
  // `skill2`.
  return std::ranges::any_of(troops().children(),
                             [&](const Record& troop) { return holds(troop, kindOf(type).name, id); });
}

void Character::catchUp() const {
  for (const Resource& resource : {kActionPoint, kHay, kOrder}) regenerate(resource);
  // `day` holds the midnight of the last reset. Further calls on the same day skip it, and several
  // days away lead to one reset, not one for each day.
  if (root_["day"] != world_->midnight()) beginDay();
}

void Character::countLoginDay() const {
  // The mark lies in the state that `beginDay` erases. `catchUp` has to run first, or yesterday's
  // mark would keep the new day from being counted.
  if (today("role")["seen"] != 0) return;
  today("role").set("seen", 1);
  role().add("login_days");
}

void Character::beginDay() const {
  root_.set("day", world_->midnight());
  root_.child("today").erase();
  role().set(dailyRoleFields());
}

void Character::regenerate(const Resource& resource) const {
  const Json& config = world_->config();
  auto value = static_cast<int>(role()[resource.field]);
  Seconds stamp = role()[resource.stamp];
  // All three resources share the action points' interval; only the cap is their own.
  regenerateUntil(world_->now(), value, stamp, config[resource.cap].toInt(),
                  config["action_point_refresh_interval"].toInt64());
  // Value and stamp are stored together: a new value beside the old stamp would let the same time
  // count twice.
  role().set({{resource.field, value}, {resource.stamp, stamp}});
}

}  // namespace tripod::realm
