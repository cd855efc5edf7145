#pragma once

#include <vector>

#include "model/collection.h"
#include "model/hero.h"

namespace tripod {

class RoleHeros : public Collection<cHero> {
 public:
  using Collection::Collection;

  Pointer getHeroById(int id) const { return find(id); }
  void removeHeroById(int id) { remove(id); }
  void removeHeros(const std::vector<int>& ids);
  /// The lord; null before the heroes have loaded.
  Pointer getPlayer() const;
  /// The lord's picture number; the default one before the heroes have loaded.
  int lordIcon() const;
  List getHerosByHeroId(int typeId) const { return ofType(typeId); }

  List getNoTroopList() const;
  /// Heroes in no troop above that level, the lord excluded.
  List getNoTroopListByLevel(int level) const;
  /// Heroes below the lord's level.
  List getGetTrainList(const std::vector<int>& excludedIds) const;
  /// Heroes who are neither in a troop nor deputies.
  List getNoCampList() const;

  /// Gives the experience to every hero in a troop and returns those heroes.
  List addTroopExp(Amount amount);
  /// The highest level of an innate move.
  int getSkillLevelFirst() const;
};

}  // namespace tripod
