#pragma once

#include "shell/window.h"

namespace tripod {

struct PayOffer;

/// The top-up screen: the packages, the month card, the accumulated bonus and the VIP progress.
class ChargeWindow final : public WINDOW {
 public:
  static constexpr auto kName = kChargeWindow;
  explicit ChargeWindow(Client& client) : WINDOW(client, kName, "brisko/charge_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  void update();
  void showPackages();
  /// `index` is the offer's position in the configuration, which is also the id of its order.
  void fillCell(Widget& cell, int index);
  void fillIngotPackage(Widget& cell, const PayOffer& offer, int index);
  void fillMonthCard(Widget& cell, const PayOffer& offer, int index);
  void useMonthCard(int index);

  /// The highest bonus tier that the ingots bought have reached; 0 for none.
  int tierReached() const;
  void showBonus();
  void askToClaimBonus();
};

}  // namespace tripod
