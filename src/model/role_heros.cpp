/*
 * Picks heroes out of the collection by their duties, level and rank as lord. The selections are
 * computed from the heroes' present state on each call, so none has to be kept up to date when a
 * hero changes.
 */
#include "model/role_heros.h"

#include "data/pictures.h"

namespace tripod {

void RoleHeros::removeHeros(const std::vector<int>& ids) {
  for (const int id : ids) remove(id);
}

RoleHeros::Pointer RoleHeros::getPlayer() const {
  return firstWhere([](const cHero& hero) { return hero.isLord(); });
}

int RoleHeros::lordIcon() const {
  const Pointer lord = getPlayer();
  return lord ? lord->info().icon : kDefaultIcon;
}

RoleHeros::List RoleHeros::getNoTroopList() const {
  return where([](const cHero& hero) { return !hero.getIsTroop(); });
}

RoleHeros::List RoleHeros::getNoTroopListByLevel(int level) const {
  // A hero exactly at the given level is left out.
  return where([&](const cHero& hero) { return !hero.getIsTroop() && hero.level() > level && !hero.isLord(); });
}

RoleHeros::List RoleHeros::getGetTrainList(const std::vector<int>& excludedIds) const {
  const NumberList excluded(excludedIds);
  const int lordLevel = player().level();
  // The comparison is strict: with the lord at level 20, a hero of level 19 qualifies and one of
  // level 20 does not.
  return where([&](const cHero& hero) { return hero.level() < lordLevel && !excluded.contains(hero.id()); });
}

RoleHeros::List RoleHeros::getNoCampList() const {
  return where([](const cHero& hero) { return !hero.getIsTroop() && !hero.getIsCamp(); });
}

RoleHeros::List RoleHeros::addTroopExp(Amount amount) {
  List serving = where([](const cHero& hero) { return hero.getIsTroop(); });
  // The list holds pointers to the collection's heroes, so the caller finds the new experience in
  // what is returned.
  for (const Pointer& hero : serving) hero->addExp(amount);
  return serving;
}

int RoleHeros::getSkillLevelFirst() const {
  // Stays 0 when there are no heroes.
  int highest = 0;
  for (const Pointer& hero : data) highest = std::max(highest, hero->data.skill_level);
  return highest;
}

}  // namespace tripod
