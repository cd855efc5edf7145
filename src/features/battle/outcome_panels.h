#pragma once

namespace tripod {

class Player;
class Tables;
class Widget;
struct BattleLook;

namespace combat {
struct BattleRetval;
}

/// The loot and stars of a win or the advice after a loss, and what each of the player's heroes gained and lost. A win
/// without loot leaves the loot's row empty.
void fillResultPanel(Widget& panel, const combat::BattleRetval& outcome, const Player& player);

/// The two players of a stored fight, and who won.
void fillReviewPanel(Widget& panel, const BattleLook& look, const Tables& tables);

}  // namespace tripod
