#pragma once

#include <optional>

#include "model/display_item.h"
#include "proxy/proxy.h"

namespace tripod {

/// The progress of the incense event has moved, and the player has been shown what it brought but the level reached.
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

  /// One of the three offerings, 1 to 3. Its reply tells the experience or shows the gains, wherever the player is.
  void go(int index);
  /// Claims the final reward, whose gains show wherever the player is.
  void get_reward();
};

}  // namespace tripod
