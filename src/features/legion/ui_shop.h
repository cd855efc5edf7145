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
  void onShow() override;
  void update() override;
  void checkWeekday();
  void showCoins() const;

  /// Kept for the run, so that a page built again shows them at once.
  std::optional<int> weekday_;
  std::vector<const JunTuanShopRow*> offers_;
};

}  // namespace tripod
