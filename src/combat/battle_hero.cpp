#include "combat/battle_hero.h"

#include <algorithm>

namespace tripod::combat {

BattleHero::BattleHero(HeroEntry entry, Camp camp, Arm kind, int roleLevel)
    : data(std::move(entry)),
      camp(camp),
      soldier_kind(kind),
      role_level(roleLevel),
      max_hp(data.basic_list[kHealth]),
      hp(data.attribute_list.value_or(data.basic_list)[kHealth]),
      basic_attack(data.basic_list[kAttack]),
      basic_defence(data.basic_list[kDefence]) {
  if (!data.attribute_list) data.attribute_list = data.basic_list;
}

double BattleHero::healthAfterHeal(double amount) const {
  // A fallen hero stays fallen: a heal that lands after the blow that felled it (its own lifesteal beside a
  // reflected blow, a heal over time already on the way) would otherwise bring it back into the fight.
  return alive() && amount > 0 ? std::min(hp + amount, max_hp) : hp;
}

void BattleHero::heal(double amount) {
  hp = healthAfterHeal(amount);
}

void BattleHero::hurt(double amount) {
  if (amount > 0) hp -= amount;
}

void BattleHero::changeAttribute(const TimedChange& change) {
  data.basic_list.add(change.attribute, change.amount);
  temp_attribute.push_back(change);
}

void BattleHero::expireTimedChanges() {
  for (auto change = temp_attribute.rbegin(); change != temp_attribute.rend(); ++change) {
    if (--change->turns <= 0) data.basic_list.add(change->attribute, -change->amount);
  }
  std::erase_if(temp_attribute, [](const TimedChange& change) { return change.turns <= 0; });
  basic_attack = (*this)[kAttack];
  basic_defence = (*this)[kDefence];
}

}  // namespace tripod::combat
