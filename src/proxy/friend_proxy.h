#pragma once

#include "data/units.h"
#include "proxy/proxy.h"

namespace tripod {

class Node;

/// Other players: their lineups.
class FriendProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Shows the lineup of the player or computer character `guid`; `at` is the widget that was touched.
  void look(Guid guid, const Node* at = nullptr);
};

}  // namespace tripod
