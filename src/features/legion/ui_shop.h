#pragma once

#include <optional>
#include <vector>

#include "common/pages/page.h"

namespace tripod {

struct JunTuanShopRow;

/// The day's goods for legion coins.
class uiShop final : public Page {
 public:
  explicit uiShop(Client& client);

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void checkWeekday();
  void showOffers();
  void showCoins() const;

  /// Kept for the run: the list is drawn again only when the weekday changes, or at once on fresh widgets.
  std::optional<int> weekday_;
  std::vector<const JunTuanShopRow*> offers_;
};

}  // namespace tripod
