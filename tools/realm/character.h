#pragma once

#include <memory>

#include "data/reward.h"
#include "realm/record.h"

namespace tripod {
class Player;
}

namespace tripod::realm {

class World;

/// How one kind of object is stored and named in replies.
struct ObjectKind {
  const char* name;       ///< As in `inc_hero` and `dec_hero`.
  const char* typeField;  ///< The field that holds the id of its table row.
  bool stacked;           ///< Kept as one `amount` per type, not as instances with an `id`.
};
/// For every type but the currencies.
ObjectKind kindOf(ObjectType type);

/// A resource that grows back with time: its fields of the role, and the key of its cap in the configuration.
struct Resource {
  const char* field;
  const char* stamp;
  const char* cap;
};
inline constexpr Resource kActionPoint{"action_point", "ap_stamp", "max_action_point"};
inline constexpr Resource kHay{"hay", "hay_stamp", "max_hay"};
inline constexpr Resource kOrder{"order", "order_stamp", "max_order"};

/// A handle to a player or a rival. What is changed through it is not told to the client: that is the `Ledger`'s job.
class Character {
 public:
  Character(World& world, Guid guid);

  World& world() const { return *world_; }
  Guid guid() const { return guid_; }
  bool isRival() const;
  /// A rival or a member of the computer crowd.
  bool isComputer() const;
  std::string name() const { return role().text("char_name"); }
  int level() const { return static_cast<int>(lord()["level"]); }
  int vip() const { return static_cast<int>(role()["vip"]); }
  /// Whether the new-player guide has steps left.
  bool isGuided() const;
  /// The lord's portrait number.
  int icon() const;
  /// The hero type whose face that is.
  int headHero() const;

  /// The record of "role.login".
  Record role() const { return root_.child("role"); }
  Record lord() const;
  /// The objects of one kind, keyed by instance id; items and soldiers by type id.
  Record objects(ObjectType type) const { return root_.child(kindOf(type).name); }
  Record heros() const { return objects(ObjectType::kHero); }
  Record equips() const { return objects(ObjectType::kEquip); }
  Record horses() const { return objects(ObjectType::kHorse); }
  Record skills() const { return objects(ObjectType::kSkill); }
  Record mice() const { return objects(ObjectType::kMice); }
  Record items() const { return objects(ObjectType::kItem); }
  Record soldiers() const { return objects(ObjectType::kSoldier); }
  Amount itemAmount(int id) const { return items().child(id)["amount"]; }
  /// The reserve: soldiers that stand in no troop.
  Amount soldierAmount(int id) const { return soldiers().child(id)["amount"]; }
  /// The troops that have a hero, keyed by `sort` from 1.
  Record troops() const { return root_.child("troops"); }
  /// `role_skill_id1` to `role_skill_id3`.
  Record miceSlots() const { return root_.child("mice_slots"); }

  /// A command group's own state. Some of it is shared with the bases: "camp" holds `fujiang`, "arena" `integral`,
  /// "reward" the ingots spent, "issue" the codex, and "guild" the `id` of a child of `World::shared("guilds")`.
  Record state(const std::string& group) const { return root_.child("state").child(group); }
  /// A command group's own state that is emptied at midnight.
  Record today(const std::string& group) const { return root_.child("today").child(group); }

  /// Adds an instance at level 1 and enters it in the codex, or adds `amount` to a stack. Returns its record.
  Record add(ObjectType type, int typeId, Amount amount = 1) const;
  /// Appends a troop that has nothing but its hero.
  Record addTroop(Amount heroId) const;
  /// How many troops the lord's level allows.
  int troopLimit() const;
  /// How many soldiers it allows in each.
  int soldierLimit() const;
  /// Whether an instance stands in a troop, a stratagem slot or the camp, or is the lord.
  bool isInUse(ObjectType type, Amount id) const;
  /// Raises a hero's level as the client does.
  void addExp(const Record& hero, Amount exp) const;

  /// The client's model of this character as it is now, for the formulas. Later changes do not reach it.
  std::shared_ptr<const Player> player() const;
  /// The same with nothing but the configuration and the time, which is much quicker to make.
  std::shared_ptr<Player> configuredPlayer() const;
  /// Sets `role.power` from the troops.
  void updatePower() const;

  /// Applies the time that has passed: regeneration and, on a new day, the daily reset.
  void catchUp() const;
  /// Counts today in `role.login_days`, once.
  void countLoginDay() const;

 private:
  /// The lord is a character's first object.
  static constexpr Amount kLordInstance = 1;

  void beginDay() const;
  void regenerate(const Resource& resource) const;

  World* world_;
  Guid guid_;
  Record root_;
};

}  // namespace tripod::realm
