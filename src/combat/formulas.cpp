/*
 * Works out the numbers of blows, skills, heals and attribute changes without altering a hero; the
 * callers apply them. Plain hits and might or intellect skills share two steps: strength is
 * weighed against resistance, and `restrain` scales the outcome by soldier kind. Only `plainHit`
 * draws for itself, while `disables` is handed its draw. The earlier rules also use
 * `counterPercent` and `attributeChange`, so a change to those reaches both sets of rules.
 */
#include "combat/formulas.h"

#include <algorithm>
#include <cmath>

namespace tripod::combat {
namespace {

constexpr int kSoldierKinds = 3;
/// Rows are the attacker's kind, columns the defender's: infantry, cavalry, archers.
constexpr double kCounters[kSoldierKinds][kSoldierKinds] = {{0, -15, 15}, {15, 0, -15}, {-15, 15, 0}};
/// The most that a lead in might or intellect adds to the chance of a stun or a silence.
constexpr double kLeadChance = 5;

// Has to hold before `placeOf` is used as a table index; other kinds would point outside
// `kCounters`.
bool isKind(Arm kind) {
  return kind >= Arm::kInfantry && kind <= Arm::kArchers;
}

int placeOf(Arm kind) {
  return static_cast<int>(kind) - static_cast<int>(Arm::kInfantry);
}

double divide(double dividend, double divisor) {
  return divisor == 0 ? 0 : dividend / divisor;
}

/// What is left of a strength once it has met a resistance.
double overcome(double strength, double resistance) {
  // Resistance 0 leaves the full strength and an equal one leaves half: 100 against 50 gives 10000
  // / 150, about 66.7.
  return divide(strength * strength, strength + resistance);
}

/// A blow by attack against defence alone.
double blow(double factor, const BattleHero& actor, const BattleHero& target) {
  return divide(factor * actor[kAttack] * actor[kAttack], actor[kAttack] + target[kDefence]);
}

// Callers deal with `kHealth` first, since it would come out as intellect here.
int statOf(Basis basis) {
  return basis == Basis::kMight ? kMight : kIntellect;
}

double share(double amount, double percent) {
  // Rounded up, so a small share still counts: 3 per cent of 20 is 0.6 and gives 1.
  return percent > 0 ? std::ceil(amount * percent / 100) : 0;
}

}  // namespace

double counterPercent(Arm attacker, Arm defender) {
  return isKind(attacker) && isKind(defender) ? kCounters[placeOf(attacker)][placeOf(defender)] : 0;
}

double restrain(const BattleHero& attacker, const BattleHero& defender) {
  const Arm kind = attacker.soldier_kind;
  if (!isKind(kind)) return 1;
  // Each kind has two neighbouring attributes, the damage bonus and then the reduction. Both are
  // picked by the attacker's kind, the reduction from the defender's list. Cavalry with a bonus of
  // 10 against infantry with a reduction of 5 gets 1 + 0.15 + 0.10 - 0.05 = 1.20.
  const int bonus = kInfantryDamage + placeOf(kind) * 2;
  const int reduction = bonus + 1;
  return 1 + counterPercent(kind, defender.soldier_kind) / 100 + (*attacker.data.attribute_list)[bonus] / 100 -
         (*defender.data.attribute_list)[reduction] / 100;
}

PlainHit plainHit(const BattleHero& actor, const BattleHero& target, const Rules& rules) {
  // The dodge always takes a draw; critical hit and block take one only if they have a chance.
  // Changing this order shifts which draw decides what.
  if (rules.draw() < target[kDodge]) return {.miss = true};

  PlainHit hit;
  double damage = blow(restrain(actor, target), actor, target);
  hit.crit = actor[kCritical] > 0 && rules.draw() < actor[kCritical];
  if (hit.crit) damage *= rules.combat_crit_hurt;
  hit.block = target[kBlock] > 0 && rules.draw() < target[kBlock];
  if (hit.block) damage *= rules.combat_block_hurt;
  // Lifesteal and reflection are taken from the damage before it is rounded down: of 153.3, 10 per
  // cent gives 16, while the hurt is 153.
  hit.lifesteal = share(damage, actor[kLifesteal]);
  hit.reflected = share(damage, target[kReflect]);
  hit.hurt = std::floor(damage);
  return hit;
}

double skillDamage(Basis basis, const BattleHero& actor, const BattleHero& target, double percent, double bonus) {
  // Damage by health skips counter, modifiers and the minimum of 1.
  if (basis == Basis::kHealth) return std::floor(target[kHealth] * percent / 100) + bonus;

  const int stat = statOf(basis);
  const double modifier = basis == Basis::kMight
                              ? 100 + actor[kMightSkillDamage] - target[kMightSkillReduction]
                              : 100 + actor[kIntellectSkillDamage] - target[kIntellectSkillReduction];
  const double strength = overcome(actor[kAttack], target[kDefence]) + overcome(actor[stat], target[stat]);
  // The bonus is added before rounding. Attack 200 against defence 100 leaves 133.3 and might 100
  // against 100 leaves 50; at 100 per cent, modifier 110 and bonus 10 that makes 211.
  return std::max(1.0, std::floor(restrain(actor, target) * percent / 100 * modifier / 100 * strength + bonus));
}

double skillHeal(Basis basis, const BattleHero& actor, const BattleHero& target, double percent, double bonus) {
  const double source = basis == Basis::kHealth ? target[kHealth] : actor[statOf(basis)];
  return std::floor(source * percent / 100) + bonus;
}

// Might and intellect give the same damage here, as only attack and defence count; they differ in
// `disables`. The result may be 0.
double disablingDamage(Basis basis, const BattleHero& actor, const BattleHero& target, double percent) {
  const double damage = basis == Basis::kHealth ? percent / 100 * target[kHealth]
                                                : blow(restrain(actor, target) * percent / 100, actor, target);
  return std::max(0.0, std::floor(damage));
}

bool disables(Basis basis, const BattleHero& actor, const BattleHero& target, double chance, int draw) {
  if (basis == Basis::kHealth) return draw < chance;
  const int stat = statOf(basis);
  // Might 300 against 100 adds 5 * 200 / 400 = 2.5, so a chance of 30 succeeds on a draw of 32 but
  // not on 33. A weaker actor loses chance in the same way.
  return chance + divide(kLeadChance * (actor[stat] - target[stat]), actor[stat] + target[stat]) > draw;
}

double attributeChange(const BattleHero& target, int attribute, double value) {
  // Attributes up to `kIntellect` change by a percentage of their present value, later ones by the
  // value itself. Rounding goes downwards, so 10 per cent of 255 adds 25 but takes away 26.
  return attribute <= kIntellect ? std::floor(target[attribute] * value / 100) : value;
}

}  // namespace tripod::combat
