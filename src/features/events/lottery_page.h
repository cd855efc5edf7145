#pragma once

#include "common/controls/amount_stepper.h"
#include "common/pages/page.h"
#include "shell/popup.h"

namespace tripod {

class Player;

/// The most silver that may be staked today: the VIP level's maximum, or the silver held when that is less.
Amount mostStake(const Player& player);

/// The faces of the two dice of a sum.
std::pair<int, int> diceOf(int sum);

/// Chooses the stake of a bet on a sum, in units of the lottery's stake unit, and places the bet.
class ccLotterySelect final : public Popup {
 public:
  explicit ccLotterySelect(Client& client) : Popup(client, "brisko/lottery_select_ui.json") {}
  /// For the box of a sum, 1 to 11.
  void show(int box);

 private:
  void save();

  /// Kept from one opening to the next.
  Amount amount_ = 1;
  int box_ = 0;
  AmountStepper stepper_;
};

/// Once a day a stake of silver on one of the sums of two dice, drawn at midnight.
class LotteryPage final : public Page {
 public:
  static constexpr int kBoxes = 11;

  explicit LotteryPage(Client& client) : Page(client, {"brisko/activity_lottery_ui.json", "btn_act_lottery", "骰宝"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void showCountdown() const;
  void showDice(int sum) const;
  void choose(int box);
};

}  // namespace tripod
