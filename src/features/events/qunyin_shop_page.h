#pragma once

#include <vector>

#include "common/pages/page.h"
#include "engine/scheduler.h"
#include "proxy/event_shop_proxy.h"

namespace tripod {

/// Six offers of heroes and hero fragments, replaced at a refresh time or on demand.
class QunyinShopPage final : public Page {
 public:
  explicit QunyinShopPage(Client& client)
      : Page(client, {"brisko/activity_qunyin_shop_ui.json", "btn_act_qunying", "群英会"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void askOffers();
  EventShopProxy::Offers onOffers();
  void showOffers(const std::vector<QunyinOffer>& offers);
  void updateItemShow() const;
  void showCountdown();
  void preview(int number) const;

  std::vector<QunyinOffer> offers_;
  Timer countdown_;
};

}  // namespace tripod
