#pragma once

#include <string>

#include "combat/duel.h"
#include "shell/window_names.h"

namespace tripod {

/// Opens the duel.
struct DuelParams {
  std::string parent = kCampaignWindow;
  /// `readRecord<combat::DuelRecord>(reply)`, with `retval->items_list` copied from the reply's gains.
  combat::DuelRecord result;
};

}  // namespace tripod
