#pragma once

#include "proxy/proxy.h"
#include "shell/params/duel_params.h"

namespace tripod {

/// Asks for a duel that the server fights.
class CombatProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Against the rival `d_guid`, or the stage `map_id`, then opens the duel that the server fought. Nothing on failure.
  void fight(Guid d_guid, int type, int map_id);
};

}  // namespace tripod
