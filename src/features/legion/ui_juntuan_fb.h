#pragma once

#include <vector>

#include "common/pages/page.h"
#include "data/instance_string.h"
#include "data/units.h"

namespace tripod {

struct JunTuanBossRow;

/// The legion's three bosses, one of which is open at a time, with the damage ranking.
class uiJunTuanFB final : public Page {
 public:
  explicit uiJunTuanFB(Client& client);

 private:
  struct Boss {
    const JunTuanBossRow* row;
    bool open;
  };

  void onShow() override;
  void update() override;
  void refresh();
  void fillRow(Widget& row, int place, const Boss& boss) const;
  void showCoolDown() const;
  void fight() const;
  void showLadder() const;

  std::vector<Boss> bosses_;
};

/// The whole-number percentage of health left that the bar shows: a sum of 0 reads as full, and so does a boss
/// without a full health, which leaves nothing to divide by.
int bossHealthPercent(const InstanceString& health, Amount full);

}  // namespace tripod
