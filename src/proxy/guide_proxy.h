#pragma once

#include "base/scope.h"
#include "data/flag_string.h"
#include "proxy/proxy.h"

namespace tripod {

/// Remembers which first-time hints the role has seen. Screens use it through `HelpNavOverlay::showOnce`.
class GuideProxy final : public PROXY {
 public:
  /// Positions in `role.first_guide`.
  enum Hint {
    FIRST_COMBAT = 1,
    FIRST_HERO_ENCHANT,
    FIRST_HERO_HETI,
    FIRST_HORSE_CATCH,
    FIRST_PIECE_FIGHT,
    FIRST_HERO_TRAIN,
    FIRST_ARENA,
    FIRST_LEITAI,
    FIRST_TIANTI,
    FIRST_JUNTUAN,
  };

  explicit GuideProxy(Client& client);

  /// Whether the hint has been shown.
  bool check(Hint hint) const;
  /// The mark holds for the run even if the request fails. While another call is pending the request waits for it.
  void save(Hint hint);

 private:
  void send(Hint hint);
  FlagString& marks() const;

  Scope waiting_;
};

}  // namespace tripod
