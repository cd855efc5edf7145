#pragma once

#include "data/units.h"
#include "shell/popup.h"

namespace tripod {

/// Promotes, demotes or kicks one member, as far as the player's title allows.
class JunTuanMember final : public Popup {
 public:
  explicit JunTuanMember(Client& client);
  void show(Guid member);

 private:
  void onClosed() override;
  /// Redraws the member from the member list.
  void update();
  void updateBtn() const;
  void promote() const;
  void kick() const;

  Guid member_ = 0;
};

}  // namespace tripod
