#pragma once

#include <array>
#include <vector>

#include "combat/battle_hero.h"

namespace tripod::combat {

constexpr int kMaxEnergy = 10;

struct BattleArmy {
  /// The army's number, 1 to 3, which it keeps wherever it stands.
  int pos = 0;
  /// Its heroes at the start, and the living ones after each time that it was called forward.
  int count = 0;
  /// By column. The heroes belong to the battlefield.
  std::vector<BattleHero*> list;

  std::vector<BattleHero*> living() const;
  bool wipedOut() const;
};

/// One side of a fight.
struct cTeam {
  Camp camp = Camp::kAttacker;
  /// Front, middle and back.
  std::array<BattleArmy, kArmies> list;
  std::vector<StratagemEntry> role_skill;
  /// Energy, which pays for stratagems.
  int power_v = 0;

  const BattleArmy& front() const { return list.front(); }
  bool wipedOut() const;
  /// The front army's hero in a column from 1 to 4, living or not; null when there is none.
  BattleHero* heroInColumn(int column) const;
  /// The living front heroes that someone acting in `column` reaches. An unknown sort reaches nobody.
  std::vector<BattleHero*> getObjectives(int column, SkillTarget sort) const;

  /// Sends the front army to the back and brings forward the next one with a living hero. False when there is no
  /// other such army, in which case the order stays.
  bool rotate();

  void gainEnergy();
  /// Whether the stratagem has cooled down and the side can pay for it.
  bool isReady(const StratagemEntry& stratagem) const;
  /// In button order; null when none is ready.
  const StratagemEntry* firstReadyStratagem() const;
};

}  // namespace tripod::combat
