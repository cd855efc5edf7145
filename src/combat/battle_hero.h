#pragma once

#include <vector>

#include "combat/side.h"
#include "data/gear_rows.h"

namespace tripod::combat {

/// The anger at which a hero uses its talent.
constexpr double kFullAnger = 100;

/// A change to one attribute that is undone after some of the hero's own turns.
struct TimedChange {
  int attribute = 0;
  double amount = 0;
  int turns = 0;
};

/// A hero as it stands in a running fight.
struct BattleHero {
  /// `kind` is that of the soldiers which the entry names.
  BattleHero(HeroEntry entry, Camp camp, Arm kind, int roleLevel);

  bool alive() const { return hp > 0; }
  /// The attribute as it stands now, timed changes included.
  double operator[](int attribute) const { return data.basic_list[attribute]; }
  double speed() const { return (*this)[kMight] + (*this)[kIntellect]; }

  /// The health that `heal` would leave.
  double healthAfterHeal(double amount) const;
  /// Stops at full health, and does not raise the fallen. Both ignore amounts that are not above 0.
  void heal(double amount);
  void hurt(double amount);

  void changeAttribute(const TimedChange& change);
  /// Counts one turn off every timed change and undoes those that have run out.
  void expireTimedChanges();

  /// Used live: timed changes are written into its `basic_list`. Its `attribute_list` is always there.
  HeroEntry data;
  Camp camp;
  Arm soldier_kind;
  int role_level;

  double max_hp;
  double hp;
  double anger = 0;
  /// The attack and defence last shown, against which a change reads as up or down.
  double basic_attack;
  double basic_defence;

  // What skills have left on the hero, counted in its own turns.
  std::vector<TimedChange> temp_attribute;
  int dotRound = 0;
  double dotHurt = 0;
  int controlRound = 0;
  int chenmoRound = 0;
  int continueh_hp_round = 0;
  double continueh_hp = 0;
};

}  // namespace tripod::combat
