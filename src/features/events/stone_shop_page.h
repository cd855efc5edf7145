#pragma once

#include "common/pages/page.h"
#include "engine/scheduler.h"

namespace tripod {

/// Fixed rows exchanged for event stones, through the whole show period.
class StoneShopPage final : public Page {
 public:
  explicit StoneShopPage(Client& client)
      : Page(client, {"brisko/activity_stone_shop_ui.json", "btn_act_stone_exchange", "仙石兑换"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void fillRow(Widget& row, int id) const;
  void showStatus() const;

  Timer status_;
};

}  // namespace tripod
