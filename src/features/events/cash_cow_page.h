#pragma once

#include "common/pages/page.h"
#include "data/table.h"
#include "proxy/cash_cow_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// What a shake of that multiplier brings, as the money tree says it: "财源滚滚，摇钱树奖励X2，获得" and so on.
std::string shakeText(double multiplier, const std::string& gains);
/// One line of the ten shakes' result.
std::string shakeLine(const Shake& shake);

/// The ingots of the money tree's shakes of the day, one each: the first of the next `count`.
Amount shakePrice(const Table<Amount>& prices, int made, int count);

/// The ten shakes' result.
class ccCashCowResult final : public Popup {
 public:
  explicit ccCashCowResult(Client& client) : Popup(client, "brisko/activity_cash_cow_result_ui.json") {}
  void show(const std::vector<Shake>& list);

 private:
  void onHide() override { announce("cash_cow_result_close"); }
};

/// Shakes the tree for silver, once or ten times, for ingots.
class CashCowPage final : public Page {
 public:
  explicit CashCowPage(Client& client)
      : Page(client, {"brisko/activity_cash_cow_ui.json", "btn_act_cash_cow", "摇钱树"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void shake(bool ten);
  void startCoins(const Shaken& shaken);
  void showResult(const Shaken& shaken);
  void rest();

  /// Between a reply and its result.
  bool shaking_ = false;
};

}  // namespace tripod
