#pragma once

#include "common/pages/page.h"
#include "model/display_item.h"

namespace tripod {

class EraserLayer;

/// A scratch card: bought with one touch, its prize lies under a cover that the finger rubs away.
class GuagualePage final : public Page {
 public:
  /// The share of the cover, in percent, whose clearing shows the prize.
  static constexpr double kRevealPercent = 80;

  explicit GuagualePage(Client& client) : Page(client, {"brisko/activity_ggl_ui.json", "btn_act_guaguale", "刮刮乐"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void buy();
  void lay(const DisplayItems& prize);
  void onRubbed(double percent);
  void reveal();

  EraserLayer* cover_ = nullptr;
  DisplayItems prize_;
  bool revealed_ = false;
};

}  // namespace tripod
