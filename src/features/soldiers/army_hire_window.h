#pragma once

#include "data/units.h"
#include "shell/window.h"

namespace tripod {

struct SoldierRow;

/// Recruits soldiers in batches, and shows the cool-downs of the two recruiting queues.
class ArmyHireWindow final : public WINDOW {
 public:
  static constexpr auto kName = kArmyHireWindow;
  explicit ArmyHireWindow(Client& client) : WINDOW(client, kName, "brisko/army_hire_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void showTypes();
  void fillRow(Widget& row, const SoldierRow& type, bool isEventOpen);
  void showTally(Widget& row, const SoldierRow& type);
  void hire(const SoldierRow& type);

  void tick();
  /// Returns the time left.
  Seconds showQueue(int queue, Seconds stamp);
  void showVipQueue();
  void offerVipQueue();

  Timer scheduler_;
};

}  // namespace tripod
