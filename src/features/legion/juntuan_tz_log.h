#pragma once

#include "proxy/juntuan_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// The single battles of one legion fight, each to watch again.
class JunTuanTZLog final : public Popup {
 public:
  explicit JunTuanTZLog(Client& client);
  /// Fetches the battles of the fight, which the reply shows.
  void open(int fight);
  void show(const WarBattles& battles);

 private:
  void review(const WarBattle& battle);
  void onClosed() override;
};

}  // namespace tripod
