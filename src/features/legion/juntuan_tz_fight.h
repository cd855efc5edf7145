#pragma once

#include <functional>

#include "proxy/juntuan_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// Both legions of the running fight: a touch on a member of the other legion attacks him.
class JunTuanTZFight final : public Popup {
 public:
  explicit JunTuanTZFight(Client& client);
  /// A touch on a member of the other legion closes the popup and attacks him.
  void show(const WarFightList& list);
  void update(const WarFightList& list);

 private:
  void fillMember(Widget& row, const WarMember& member);
  void changeRewardBtn() const;
  Seconds coolDown() const;
  void showCoolDown() const;
  void onClosed() override;

  int fight_ = 0;
};

/// The whole-number share of health left; an out member has none, and a full health of 0 shows none.
int warHealthPercent(const WarMember& member);

}  // namespace tripod
