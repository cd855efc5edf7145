#pragma once

#include <vector>

namespace tripod {

class Fields;

struct BlackShopPurchase {
  /// The id of the stock row.
  int id = 0;

  void fields(Fields& f);
};

/// The state of the time-limited events.
struct RoleTimeLimitReward {
  std::vector<BlackShopPurchase> buy_list;
};

}  // namespace tripod
