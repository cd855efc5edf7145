#pragma once

#include <deque>
#include <string>

#include "combat/round_object.h"
#include "combat/team.h"

namespace tripod {
class Tables;
}

namespace tripod::combat {

/// Which way a hit moved its target's attack and defence: -1, 0 or 1.
struct AttributeShift {
  int attack = 0;
  int defence = 0;
};

/// The two sides of a running fight, and what playing a round object does to them. A round object is applied piece by
/// piece, as the screen shows it; where it came from, a record or the `Stepper`, makes no difference.
class Battlefield {
 public:
  Battlefield(const BaseInfo& sides, const Tables& tables);
  Battlefield(const Battlefield&) = delete;
  Battlefield& operator=(const Battlefield&) = delete;

  cTeam& team(Camp camp) { return camp == Camp::kAttacker ? att_team_ : def_team_; }
  const cTeam& team(Camp camp) const { return camp == Camp::kAttacker ? att_team_ : def_team_; }
  /// The attacker's, then the defender's.
  const std::deque<BattleHero>& heroes() const { return battle_heros_; }
  /// The hero that a round object names, or null.
  BattleHero* hero(int index);
  /// The side that acts or casts in a round object.
  Camp actingCamp(const RoundObject& object);

  bool sideWipedOut() const { return att_team_.wipedOut() || def_team_.wipedOut(); }
  bool frontWipedOut() const { return att_team_.front().wipedOut() || def_team_.front().wipedOut(); }

  /// The round that the last action belonged to, 0 before the first.
  int shownRound() const { return shown_round_; }
  /// When the action is the first of its round: counts the stratagems' cool-downs down and returns true.
  bool beginRound(const RoundObject& action);
  /// The actor's heal and damage over time, and its anger.
  void applyTurnStart(const RoundObject& action);
  /// The damage, heal and anger of the object's target entry `position`.
  AttributeShift applyHit(const RoundObject& object, std::size_t position);
  /// The actor's lifesteal and the damage reflected on it.
  void applyAfterEffects(const RoundObject& action);
  /// Starts the cool-down of the stratagem cast.
  void applyCast(const RoundObject& cast);
  /// Takes over the energy that a recorded round object reports.
  void applyRecordedEnergy(const RoundObject& object);

  // The earlier screens apply a round object their own way.
  /// The actor's heal, its tick and the damage that it takes before it acts, which may leave it below 0.
  void applyEarlierTurnStart(const RoundObject& action);
  /// A recorded hit sets the health that the record gives; a computed one takes its damage off the present health,
  /// so that what landed since the computation stays. A heal adds. Never above the maximum.
  AttributeShift applyEarlierHit(const RoundObject& object, std::size_t position, bool recorded);
  /// Where one side's front army has nobody alive, the next one comes forward, at most twice.
  void bringLivingFrontsForward();
  /// Every hero starts whole, whatever wounds the record gives.
  void restoreFullHealth();
  /// A new round takes one off every cool-down, also below 0, where one without any gets 0.
  void countCoolDownsBelowZero() { below_zero_ = true; }

  /// The attacker's heroes as a report to the server lists them: ",index health maximum" for each.
  std::string healthReport() const;
  /// The same for a skipped fight, in which nobody is hurt.
  std::string unhurtReport() const;

 private:
  void muster(cTeam& team, Camp camp, const Side& side);

  const Tables& tables_;
  std::deque<BattleHero> battle_heros_;
  cTeam att_team_;
  cTeam def_team_;
  int shown_round_ = 0;
  bool below_zero_ = false;
};

}  // namespace tripod::combat
