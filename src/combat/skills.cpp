/*
 * Works out one use of a skill and writes it into a round object. `skill_use` splits the skill's
 * type into a kind and a basis, lets the kind decide which team is aimed at, and has `Use` make an
 * entry for each target. Damage and healing are only announced, with `hp` as the health to come,
 * while statuses and attribute changes are set on the target at once. For a talent,
 * `prepare_skill` settles the name and the anger beforehand.
 */
#include "combat/skills.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "combat/formulas.h"

namespace tripod::combat {
namespace {

enum class Kind { kDamage, kDamageOverTime, kHeal, kHealOverTime, kStun, kSilence, kRaise, kLower };

struct SkillType {
  Kind kind;
  // Raising and lowering do not read the basis, so their rows in the table leave it out.
  Basis basis = Basis::kHealth;
};

constexpr int kMartialDamage = 1;
constexpr int kDrainingDamage = 2;

/// Types 1 to 18.
constexpr SkillType kTypes[] = {
    {Kind::kDamage, Basis::kMight},
    {Kind::kDamage, Basis::kIntellect},
    {Kind::kDamage, Basis::kHealth},
    {Kind::kDamageOverTime, Basis::kMight},
    {Kind::kDamageOverTime, Basis::kIntellect},
    {Kind::kDamageOverTime, Basis::kHealth},
    {Kind::kHeal, Basis::kIntellect},
    {Kind::kHeal, Basis::kHealth},
    {Kind::kHealOverTime, Basis::kIntellect},
    {Kind::kHealOverTime, Basis::kHealth},
    {Kind::kStun, Basis::kMight},
    {Kind::kStun, Basis::kIntellect},
    {Kind::kStun, Basis::kHealth},
    {Kind::kSilence, Basis::kMight},
    {Kind::kSilence, Basis::kIntellect},
    {Kind::kSilence, Basis::kHealth},
    {Kind::kRaise},
    {Kind::kLower},
};

// A new kind is aimed at the enemies unless it is listed here.
bool helpsAllies(Kind kind) {
  return kind == Kind::kHeal || kind == Kind::kHealOverTime || kind == Kind::kRaise;
}

/// One use of a skill, worked out target by target.
class Use {
 public:
  // Keeps references to all but the type, so a `Use` must not outlive the call that makes it.
  Use(RoundObject& object, const SkillEntry& skill, SkillType type, const BattleHero& actor, const Draw& draw)
      : object_(object), skill_(skill), type_(type), actor_(actor), draw_(draw) {}

  TargetEntry on(BattleHero& target) {
    TargetEntry entry{.d_index = target.data.index};
    switch (type_.kind) {
      case Kind::kDamage: damage(target, entry); break;
      case Kind::kDamageOverTime: damageOverTime(target, entry); break;
      case Kind::kHeal: heal(target, entry); break;
      case Kind::kHealOverTime: healOverTime(target, entry); break;
      case Kind::kStun:
        // A stun that lands replaces what is left of an earlier one instead of adding to it: 1 new
        // turn overrides 3 old ones. Silence works the same way.
        if (disablingHit(target, entry)) entry.controlRound = target.controlRound = whole(skill_.effect2);
        break;
      case Kind::kSilence:
        if (disablingHit(target, entry)) entry.chenmoRound = target.chenmoRound = whole(skill_.effect2);
        break;
      case Kind::kRaise: changeAttribute(target, levelled(skill_.effect2)); break;
      case Kind::kLower: changeAttribute(target, -levelled(skill_.effect2)); break;
    }
    return entry;
  }

 private:
  double levelled(const Effect& effect) const { return effect.at(skill_.level); }
  // Turn counts and attribute numbers come from the base alone, whatever the skill's level, and a
  // negative one becomes 0.
  static int whole(const Effect& effect) { return std::max(0, clampToInt(effect.base)); }

  double damageTo(const BattleHero& target) const {
    return skillDamage(type_.basis, actor_, target, levelled(skill_.effect1), levelled(skill_.effect2));
  }

  double healOf(const BattleHero& target) const {
    return skillHeal(type_.basis, actor_, target, levelled(skill_.effect1), levelled(skill_.effect2));
  }

  void damage(const BattleHero& target, TargetEntry& entry) {
    const double hurt = damageTo(target);
    entry.hurt = hurt;
    entry.hp = target.hp - hurt;
    if (skill_.type != kDrainingDamage) return;
    // Rounded up for each target and then summed over the targets: 250 damage at 15 per cent
    // drains 37.5, so 38 is added. When nothing is drained `add_hp` stays unset.
    const double drained = std::ceil(hurt * skill_.effect3.base / 100);
    if (drained > 0) object_.add_hp = object_.add_hp.value_or(0) + drained;
  }

  void damageOverTime(BattleHero& target, TargetEntry& entry) const {
    // `hurt` carries the size of one tick here. The hit itself takes nothing, which is why `hp`
    // below is the target's present health.
    entry.hurt = entry.dotHurt = target.dotHurt = damageTo(target);
    target.dotRound = whole(skill_.effect3);
    // The entry shows one turn fewer than the target holds: with 3 turns the target keeps 3 and
    // the entry says 2. Healing over time counts alike.
    entry.dotRound = target.dotRound - 1;
    entry.hp = target.hp;
  }

  void heal(const BattleHero& target, TargetEntry& entry) const {
    entry.add_hp = healOf(target);
    entry.hp = target.hp + *entry.add_hp;
  }

  void healOverTime(BattleHero& target, TargetEntry& entry) const {
    entry.add_hp = entry.continueh_hp = target.continueh_hp = healOf(target);
    target.continueh_hp_round = whole(skill_.effect3);
    entry.continueh_hp_round = target.continueh_hp_round - 1;
    entry.hp = target.hp;
  }

  /// Whether the stun or silence lands. There is no draw for a target that the hit kills.
  bool disablingHit(const BattleHero& target, TargetEntry& entry) const {
    // The effects have other roles than in plain damage: the third gives the damage, the first the
    // chance and the second the turns.
    entry.hurt = disablingDamage(type_.basis, actor_, target, levelled(skill_.effect3));
    entry.hp = target.hp - *entry.hurt;
    return *entry.hp > 0 && disables(type_.basis, actor_, target, levelled(skill_.effect1), draw_());
  }

  void changeAttribute(BattleHero& target, double value) {
    const int attribute = whole(skill_.effect1);
    // An attribute number outside the list changes nothing.
    if (attribute < 1 || attribute > kAttributeCount) return;
    target.changeAttribute({attribute, attributeChange(target, attribute, value), whole(skill_.effect3)});
    // Copied after the change, so that the record shows the new values.
    object_.show_list.push_back(ShownAttributes{target.data.index, target.data.basic_list});
  }

  RoundObject& object_;
  const SkillEntry& skill_;
  SkillType type_;
  const BattleHero& actor_;
  const Draw& draw_;
};

}  // namespace

void skill_use(RoundObject& object, const SkillEntry& skill, const SkillUser& user, const Draw& draw) {
  object.skill_id = skill.id;
  // A use that reaches nobody still leaves an empty list, because a missing one means that the
  // hero did not get to act.
  if (!object.round) object.round.emplace();
  if (skill.type < 1 || skill.type > std::ssize(kTypes)) return;

  // Types count from 1 and the table from 0: type 7 reads `kTypes[6]`, a heal by intellect.
  const SkillType type = kTypes[skill.type - 1];
  const cTeam& side = helpsAllies(type.kind) ? user.allies : user.enemies;
  Use use(object, skill, type, user.hero, draw);
  for (BattleHero* target : side.getObjectives(user.column, skill.sort)) object.round->push_back(use.on(*target));
}

void prepare_skill(RoundObject& object, const SkillEntry& talent) {
  object.skill_id = talent.id;
  // Type 1 does not use its third effect for damage, so a talent of that type can hold the
  // remaining anger there. The stepper reads this value back and takes 0 where it is missing.
  if (talent.type == kMartialDamage && !talent.effect3.empty()) object.anger = talent.effect3.base;
}

}  // namespace tripod::combat
