#pragma once

#include "proxy/friend_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// Another player's lineup, read-only: a head for each troop, a page for each hero, and the selected troop's stats,
/// slots and fate bonds, each slot with its preview. Shows itself whenever such a lineup comes.
class ccFriendHeroInfo final : public Popup {
 public:
  explicit ccFriendHeroInfo(Client& client);

  /// Does nothing while a lineup is shown.
  void show(FriendLineup lineup);

 private:
  /// The troop of the current page; none without a hero.
  const FriendTroop* selected() const;
  void showSelected();
  void tapSlot(const char* slot);
  void tapBonds();

  FriendLineup lineup_;
};

}  // namespace tripod
