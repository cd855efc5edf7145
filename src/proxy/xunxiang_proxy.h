#pragma once

#include <optional>

#include "model/display_item.h"
#include "proxy/proxy.h"

namespace tripod {

/// The progress of the incense event has moved.
struct Offered {
  /// Experience for the lord, which is shown in place of the gains.
  std::optional<Amount> add_exp;
  std::optional<int> up_level;
  DisplayItems items_list;
};

/// The requests of the incense event.
class XunXiangProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// One of the three offerings, 1 to 3.
  void go(int index, std::function<void(const Offered&)> offered);
  void get_reward(std::function<void(const Offered&)> claimed);
};

}  // namespace tripod
