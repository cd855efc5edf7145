/*
 * Answers who still stands on one side of a fight, whom an action reaches, which army fights in
 * front and whether a stratagem can be paid for. Targeting looks at the front army only, so heroes
 * further back stay out of reach until `rotate` brings their army forward.
 */
#include "combat/team.h"

#include <algorithm>

namespace tripod::combat {
namespace {

/// For each acting column, the order in which the opposite columns are tried.
constexpr int kTargetPriority[kColumns][kColumns] = {{1, 2, 3, 4}, {2, 3, 1, 4}, {3, 4, 2, 1}, {4, 3, 2, 1}};

}  // namespace

// Each entry is dereferenced, so `list` must not hold null pointers. The result keeps the order of
// the columns.
std::vector<BattleHero*> BattleArmy::living() const {
  std::vector<BattleHero*> heroes;
  std::ranges::copy_if(list, std::back_inserter(heroes), &BattleHero::alive);
  return heroes;
}

// An army without heroes counts as wiped out too.
bool BattleArmy::wipedOut() const {
  return std::ranges::none_of(list, &BattleHero::alive);
}

bool cTeam::wipedOut() const {
  return std::ranges::all_of(list, &BattleArmy::wipedOut);
}

BattleHero* cTeam::heroInColumn(int column) const {
  return column >= 1 && column <= std::ssize(front().list) ? front().list[column - 1] : nullptr;
}

std::vector<BattleHero*> cTeam::getObjectives(int column, SkillTarget sort) const {
  const auto living = front().living();
  if (living.empty() || sort == SkillTarget::kGroup) return living;
  // On equal health the hero in the lower column is taken, because `min_element` keeps the first.
  if (sort == SkillTarget::kWeakest) return {*std::ranges::min_element(living, {}, &BattleHero::hp)};
  if (sort != SkillTarget::kSingle || column < 1 || column > kColumns) return {};

  // Someone acting in column 3 tries 3, 4, 2, 1: with 3 and 4 dead, the hero in column 2 is hit. A
  // column beyond a short army's list gives null and is passed over.
  for (const int candidate : kTargetPriority[column - 1]) {
    if (BattleHero* hero = heroInColumn(candidate); hero && hero->alive()) return {hero};
  }
  return {};
}

bool cTeam::rotate() {
  for (int turn = 1; turn < kArmies; ++turn) {
    std::ranges::rotate(list, list.begin() + 1);
    list.front().count = static_cast<int>(front().living().size());
    if (front().count > 0) return true;
  }
  // The last turn only restores the order: the front that stays keeps its count, and with it the place of its row.
  std::ranges::rotate(list, list.begin() + 1);
  return false;
}

void cTeam::gainEnergy() {
  if (power_v < kMaxEnergy) ++power_v;
}

bool cTeam::isReady(const StratagemEntry& stratagem) const {
  return !stratagem.coolingDown() && power_v >= stratagem.energy;
}

const StratagemEntry* cTeam::firstReadyStratagem() const {
  const auto ready = std::ranges::find_if(role_skill, [this](const auto& entry) { return isReady(entry); });
  return ready == role_skill.end() ? nullptr : &*ready;
}

}  // namespace tripod::combat
