#include "combat/earlier_skills.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace tripod::combat {
namespace {

/// The most that a lead in might or intellect adds to the chance of a stun or a silence.
constexpr double kLeadChance = 5;

double divide(double dividend, double divisor) {
  return divisor == 0 ? 0 : dividend / divisor;
}

int whole(const Effect& effect) {
  return std::max(0, clampToInt(effect.base));
}

/// The turns of damage or healing over time: the second effect, unless it is written as a base and a step, in which
/// case the third holds them. Our move tables write these kinds so, with the extra amount second: read as turns, that
/// amount would make a tick or a heal last as many turns as it has points, not the turns that its move names.
int lastingTurns(const SkillEntry& skill) {
  const bool pair = skill.effect2.written.find(' ') != std::string::npos;
  return whole(pair ? skill.effect3 : skill.effect2);
}

class EarlierUse {
 public:
  EarlierUse(RoundObject& object, const SkillEntry& skill, const BattleHero& actor, const Draw& draw)
      : object_(object), skill_(skill), actor_(actor), draw_(draw) {}

  TargetEntry on(BattleHero& target) {
    TargetEntry entry{.d_index = target.data.index};
    const int type = skill_.type;
    if (type <= 3) {
      entry.hurt = damage(type, target);
      entry.hp = target.hp - *entry.hurt;
    } else if (type <= 6) {
      entry.dotHurt = target.dotHurt = damage(type - 3, target);
      target.dotRound = lastingTurns(skill_);
      entry.dotRound = target.dotRound - 1;
      entry.hp = target.hp;
    } else if (type <= 8) {
      entry.add_hp = heal(type, target);
      entry.hp = target.hp + *entry.add_hp;
    } else if (type <= 10) {
      entry.add_hp = entry.continueh_hp = target.continueh_hp = heal(type - 2, target);
      target.continueh_hp_round = lastingTurns(skill_);
      entry.continueh_hp_round = target.continueh_hp_round - 1;
      entry.hp = target.hp;
    } else if (type <= 16) {
      const int basis = (type - 11) % 3;
      if (disablingHit(basis, target, entry)) {
        if (type <= 13)
          entry.controlRound = target.controlRound = whole(skill_.effect2);
        else
          entry.chenmoRound = target.chenmoRound = whole(skill_.effect2);
      }
    } else {
      changeAttribute(target, type == 17 ? V(skill_.effect2) : -V(skill_.effect2));
    }
    return entry;
  }

 private:
  double V(const Effect& effect) const { return effect.at(skill_.level); }

  /// Types 1 to 3: by might, by intellect, by the target's health.
  double damage(int type, const BattleHero& target) const {
    if (type == 3) return std::floor(target[kHealth] * V(skill_.effect1) / 100);
    const bool might = type == 1;
    const int stat = might ? kMight : kIntellect;
    const double modifier = might ? 100 + actor_[kMightSkillDamage] - target[kMightSkillReduction]
                                  : 100 + actor_[kIntellectSkillDamage] - target[kIntellectSkillReduction];
    const double strength = actor_[kAttack] + actor_[stat];
    const double pooled = V(skill_.effect1) / 100 * modifier / 100 * strength * strength;
    return std::max(1.0, std::floor(divide(pooled, strength + target[kDefence] + target[stat])));
  }

  /// Types 7 and 8: by the actor's intellect, by the target's health.
  double heal(int type, const BattleHero& target) const {
    return std::floor((type == 7 ? actor_[kIntellect] : target[kHealth]) * V(skill_.effect1) / 100);
  }

  /// `basis` 0 by might, 1 by intellect, 2 by the target's health. No draw for a target that the hit kills.
  bool disablingHit(int basis, const BattleHero& target, TargetEntry& entry) const {
    const double percent = V(skill_.effect3);
    const double raw =
        basis == 2 ? percent / 100 * target[kHealth]
                   : divide(percent / 100 * actor_[kAttack] * actor_[kAttack], actor_[kAttack] + target[kDefence]);
    entry.hurt = std::max(0.0, std::floor(raw));
    entry.hp = target.hp - *entry.hurt;
    if (*entry.hp <= 0) return false;
    const double chance = V(skill_.effect1);
    const int draw = draw_();
    if (basis == 2) return draw < chance;
    const int stat = basis == 0 ? kMight : kIntellect;
    return chance + divide(actor_[stat] - target[stat], actor_[stat] + target[stat]) * kLeadChance > draw;
  }

  void changeAttribute(BattleHero& target, double value) {
    const int attribute = whole(skill_.effect1);
    if (attribute < 1 || attribute > kAttributeCount) return;
    target.changeAttribute({attribute, attributeChange(target, attribute, value), whole(skill_.effect3)});
    object_.show_list.resize(object_.round->size());
    object_.show_list.push_back(ShownAttributes{target.data.index, target.data.basic_list});
  }

  RoundObject& object_;
  const SkillEntry& skill_;
  const BattleHero& actor_;
  const Draw& draw_;
};

}  // namespace

void earlier_skill_use(RoundObject& object, const SkillEntry& skill, const SkillUser& user, const Draw& draw) {
  object.skill_id = skill.id;
  if (!object.round) object.round.emplace();
  if (skill.type < 1 || skill.type > 18) return;

  const bool helpsAllies = (skill.type >= 7 && skill.type <= 10) || skill.type == 17;
  EarlierUse use(object, skill, user.hero, draw);
  for (BattleHero* target : (helpsAllies ? user.allies : user.enemies).getObjectives(user.column, skill.sort)) {
    object.round->push_back(use.on(*target));
  }
}

double earlierRestrain(const BattleHero& attacker, const BattleHero& defender) {
  return 1 + counterPercent(attacker.soldier_kind, defender.soldier_kind) / 100;
}

PlainHit earlierPlainHit(const BattleHero& actor, const BattleHero& target, const Rules& rules) {
  PlainHit hit;
  double damage =
      divide(earlierRestrain(actor, target) * actor[kAttack] * actor[kAttack], actor[kAttack] + target[kDefence]);
  hit.crit = actor[kCritical] > 0 && rules.draw() < actor[kCritical];
  if (hit.crit) damage *= rules.combat_crit_hurt;
  hit.block = target[kBlock] > 0 && rules.draw() < target[kBlock];
  if (hit.block) damage *= rules.combat_block_hurt;
  if (actor[kLifesteal] > 0) hit.lifesteal = std::ceil(damage * actor[kLifesteal] / 100);
  hit.hurt = std::floor(damage);
  return hit;
}

}  // namespace tripod::combat
