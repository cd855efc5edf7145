#pragma once

#include <string>

#include "combat/battle_hero.h"
#include "features/battle/effects.h"

namespace tripod {

class Widget;

/// The text written from the top down, one character to a line.
std::string nameFormat(std::string_view text);

/// A hero of a front army: its card, which recoils, and the place for what happens to it.
class HeroFigure {
 public:
  /// Fills a fresh holder. `soldierLimit` is the number of soldiers that fills the soldier bar.
  HeroFigure(const combat::BattleHero& hero, Widget& holder, std::shared_ptr<Widget> head, double soldierLimit);
  HeroFigure(const HeroFigure&) = delete;
  HeroFigure& operator=(const HeroFigure&) = delete;

  /// Where effects, numbers and markers go: the middle of the card at rest.
  Node& effects() const { return effects_; }
  /// Redraws health, anger and soldiers from the hero's record.
  void updateHeroDisplay() const;

  /// Steps in front of its neighbours and names its move, if it uses one, until the charge-up ends.
  void announce(std::string_view move);
  /// Winds up for the attack. Returns the charge-up effect.
  Armature& chargeUp(std::string_view animation, const fx::Ended& ended);
  /// The first movement of a strike, without a charge-up.
  void raiseWeapon();
  /// Both end with a check for death.
  Armature& recoil(fx::Ended ended = {});
  void brighten();

  /// Holds the figure's movement and all that plays on it where they stand, or lets them go on.
  void freeze(bool frozen);

  /// Puts a grave in the card's place once the hero has no health left.
  void checkDeath();
  bool isBuried() const;

 private:
  void endReaction();
  void showAnger() const;

  const combat::BattleHero& hero_;
  double soldier_limit_;
  Widget& holder_;
  Node& effects_;
  Armature& armature_;
  Widget& pnl_head_;
  fx::Ended reaction_ended_;
};

}  // namespace tripod
