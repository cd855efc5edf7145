#pragma once

#include <optional>

#include "model/display_item.h"
#include "proxy/reply.h"

namespace tripod {

/// A reward has been claimed: a catalogue's row through the reward requests, an arena rank reward or a mail's reward.
/// The screens that handle "get_reward" show the gains while current, whichever request it was: the home screen, the
/// rewards window, the arena and the mailbox. Elsewhere a late reply has only changed the model.
struct RewardClaimed {
  static constexpr auto kMethod = "get_reward";

  /// Reads the catalogue and the gains of the reply, where it has them.
  static RewardClaimed of(const Reply& reply) {
    return {.catalog = reply["catalog"].optInt(),
            .items_list = reply.hasItemsList() ? std::optional(reply.gains.items_list) : std::nullopt};
  }

  /// The catalogue of the claimed row; none for the arena's and the mail's rewards.
  std::optional<int> catalog;
  std::optional<DisplayItems> items_list;
};

}  // namespace tripod
