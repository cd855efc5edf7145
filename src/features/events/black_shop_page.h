#pragma once

#include <vector>

#include "common/pages/page.h"
#include "engine/scheduler.h"

namespace tripod {

struct BlackShopRow;

/// Six rows of a fixed stock a day, chosen by the weekday, each bought once.
class BlackShopPage final : public Page {
 public:
  explicit BlackShopPage(Client& client)
      : Page(client, {"brisko/activity_black_shop_ui.json", "btn_act_black_shop", "黑市"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void showOffers();
  void showButtons() const;
  void buy(int number) const;

  std::vector<const BlackShopRow*> offers_;
  Timer buttons_;
};

}  // namespace tripod
