/*
 * Raises an army from a plan: the lord is trained and outfitted, then each companion is added,
 * trained and given a troop, and the stratagems come last. All random choices draw from one
 * generator with the plan's seed, so their order is part of the result: a draw added in between
 * changes those after it. The power is updated once, when the troops are complete.
 */
#include "realm/army.h"

#include <algorithm>
#include <span>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "realm/newcomer.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr int kEquipSlots = 3;
constexpr int kLevelsPerEquipSlot = 6;
constexpr int kLevelsPerStep = 10;
constexpr int kMoveLevel = 14;
constexpr int kMountLevel = 20;
// From this level `outfit` picks the even soldier ids: a draw of 2 gives type 4, and below this
// level type 3.
constexpr int kEliteSoldierLevel = 35;

class Recruiter {
 public:
  Recruiter(const Character& character, const ArmyPlan& plan)
      : character_(character), tables_(character.world().tables()), plan_(plan), random_(plan.seed) {}

  void raise() {
    // Has to come first, because `troopLimit` and `soldierLimit` read the lord's level from his
    // record.
    train(character_.lord());
    outfit(character_.troops().child(1), {});
    for (const int type : companions()) {
      const Record hero = character_.add(ObjectType::kHero, type);
      train(hero);
      // Bonds count only for heroes that the plan names; drawn heroes get drawn gear.
      outfit(character_.addTroop(hero["id"]),
             plan_.heroes.empty() ? Bonds() : Bonds(tables_.BasicHeros[type].relations));
    }
    equipStratagems();
  }

 private:
  using Bonds = std::span<const Relation>;

  std::vector<int> companions() {
    // The lord's own troop takes one place. The lower bound covers a limit of 0.
    const int places = std::max(0, character_.troopLimit() - 1);
    if (plan_.heroes.empty()) {
      return draw(tables_.BasicHeros, places, [](const HeroRow& row) { return row.index > 0 && row.id > kLordCount; });
    }
    // Heroes beyond the places are dropped: of five with three places, the first three come.
    return {plan_.heroes.begin(), plan_.heroes.begin() + std::min<int>(places, std::ssize(plan_.heroes))};
  }

  /// Up to `count` different types of the plan's grade.
  template <class Row, class Test>
  std::vector<int> draw(const Table<Row>& table, int count, Test fits) {
    std::vector<int> types;
    for (const Row& row : table) {
      if (row.grade == plan_.grade && fits(row)) types.push_back(row.id);
    }
    random_.shuffle(types);
    // Cutting a shuffled list never gives a type twice. With fewer candidates than `count`, all of
    // them are returned.
    types.resize(std::clamp(count, 0, static_cast<int>(types.size())));
    return types;
  }

  /// The first fitting type that a bond of that kind asks for; else a drawn one.
  template <class Row, class Test>
  std::vector<int> choose(const Table<Row>& table, Bonds bonds, RelationKind kind, Test fits) {
    for (const Relation& bond : bonds) {
      const auto isAsked = [&](const Row& row) { return row.relation_id == bond.targets().at(1) && fits(row); };
      // The kind is tested before the search, so `at(1)` is read only from bonds of the right
      // kind. A row found this way need not be of the plan's grade, and it uses no random draw.
      if (const Row* row = bond.kind() == kind ? table.firstWhere(isAsked) : nullptr) return {row->id};
    }
    return draw(table, 1, fits);
  }

  void put(const Record& owner, const std::string& slot, ObjectType type, const std::vector<int>& types, int level) {
    // Without a candidate the slot keeps what it has, which is 0 in a troop fresh from `addTroop`.
    if (types.empty()) return;
    const Record object = character_.add(type, types.front());
    object.set("level", level);
    // Slots hold the id of the instance, not its type.
    owner.set(slot, object["id"]);
  }

  void train(const Record& hero) const {
    const int highestStep = tables_.BasicHeros[hero["hero_id"]].up_level;
    // Level 35 gives step 3, or 2 if the hero's row allows no more; level 5 gives 0, which is
    // raised to 1.
    hero.set({{"level", plan_.level}, {"up_level", std::max(1, std::min(plan_.level / kLevelsPerStep, highestStep))}});
  }

  void outfit(const Record& troop, Bonds bonds) {
    using enum RelationKind;
    // Two thirds of the plan's level, rounded down: 20 gives 13, and the horse below gets half of
    // that, 6.
    const int gearLevel = std::max(1, plan_.level * 2 / 3);
    const auto isListed = [](const ObjectRow& row) { return row.index > 0; };
    // Level 5 opens no slot, level 12 two, and level 18 or more all three.
    for (int slot = 1; slot <= std::min(kEquipSlots, plan_.level / kLevelsPerEquipSlot); ++slot) {
      const auto fitsSlot = [&](const EquipRow& row) { return row.type == slot && row.repair_equip == 0; };
      put(troop, fmt::format("equip{}", slot), ObjectType::kEquip, choose(tables_.BasicEquip, bonds, kEquip, fitsSlot),
          gearLevel);
    }
    if (plan_.level >= kMoveLevel) {
      const auto isBook = [](const SkillRow& row) { return row.catalog == SkillCatalog::kNormal && row.index > 0; };
      put(troop, "skill1", ObjectType::kSkill, choose(tables_.BasicSkills, bonds, kSkill, isBook), 1);
    }
    if (plan_.level >= kMountLevel) {
      put(troop, "horse", ObjectType::kHorse, choose(tables_.BasicHorse, bonds, kHorse, isListed), gearLevel / 2);
    }

    // Each arm has its basic type at an odd id and its elite type at the next.
    const int soldiers = random_.between(1, 3) * 2 - (plan_.level >= kEliteSoldierLevel ? 0 : 1);
    // An amount of 0 creates the stack without adding to the reserve; the troop's own soldiers are
    // counted in `soldier_number`.
    character_.add(ObjectType::kSoldier, soldiers, 0);
    troop.set({{"soldier_id", soldiers}, {"soldier_number", character_.soldierLimit()}});
  }

  void equipStratagems() {
    const auto isOpen = [&](int level) { return level <= plan_.level; };
    // Counts the thresholds that the level has reached: of 10, 20 and 30, level 25 opens two.
    const auto open = std::ranges::count_if(character_.world().config()["mice_open_level"].toInts(), isOpen);
    int slot = 0;
    for (const int type : draw(tables_.BasicMice, static_cast<int>(open), [](const MiceRow&) { return true; })) {
      put(character_.miceSlots(), fmt::format("role_skill_id{}", ++slot), ObjectType::kMice, {type}, 1);
    }
  }

  const Character& character_;
  const Tables& tables_;
  ArmyPlan plan_;
  // Separate from the world's generator, so that draws made elsewhere cannot change the army.
  Random random_;
};

}  // namespace

void raiseArmy(const Character& character, const ArmyPlan& plan) {
  Recruiter(character, plan).raise();
  character.updatePower();
}

}  // namespace tripod::realm
