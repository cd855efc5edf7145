#pragma once

namespace tripod {

class Player;
struct QuestRow;

/// How far the player is with a step of a main quest. Campaign goals count 0 or 1 of 1.
struct QuestGoal {
  double progress = 0;
  double progress_max = 0;

  bool isMet() const { return progress >= progress_max; }
};

QuestGoal questGoal(const Player& player, const QuestRow& step);

}  // namespace tripod
