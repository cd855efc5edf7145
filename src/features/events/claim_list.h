#pragma once

#include <functional>
#include <vector>

#include "common/pages/page.h"
#include "model/events.h"
#include "model/gifts.h"

namespace tripod {

/// What tells one claim list from another. What is left out stays as the layout has it.
struct ClaimList {
  Event event;
  Page::Looks looks;
  /// The rows, in the order in which they are shown.
  std::function<Gifts(const Player&)> gifts;
  void (*claim)(Client& client, int id);
  /// The progress, for "lbl_amount".
  std::string (*amount)(const Player&) = nullptr;
  /// For the pages that share a layout.
  const char* banner = nullptr;
  const char* desc = nullptr;
};

std::vector<ClaimList> claimLists();

}  // namespace tripod
