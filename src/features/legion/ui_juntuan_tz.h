#pragma once

#include "common/pages/page.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {

/// The weekly war: each round's fights, or while none runs, the next opponent or the bracket's pairs.
class uiJunTuanTZ final : public Page {
 public:
  explicit uiJunTuanTZ(Client& client);

 private:
  void create() override;
  void update() override;
  void onHide() override;
  void changeBnt(int round);
  void fillRow(Widget& row, const WarFight& fight) const;
  void view(const WarFight& fight) const;
  void openFight(int id) const;
  void showPowerLadder() const;
  std::string opponent() const;

  WarLog log_;
  /// For the whole run.
  int round_ = 1;
};

}  // namespace tripod
