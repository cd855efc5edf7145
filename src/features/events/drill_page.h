#pragma once

#include "common/pages/page.h"
#include "model/display_item.h"

namespace tripod {

/// A drill that gives the troops' heroes experience, while the day's drill record has one open.
class DrillPage final : public Page {
 public:
  explicit DrillPage(Client& client) : Page(client, {"brisko/activity_drill_ui.json", "btn_drill", "校场演习"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

/// Sixteen prize cells around which a light runs and stops on the one won.
class ExplorePage final : public Page {
 public:
  static constexpr int kCells = 16;

  explicit ExplorePage(Client& client) : Page(client, {"brisko/activity_explore_ui.json", "btn_explore", "探宝"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void spin();
  void run(int won, const DisplayItems& gains);
  void light(int cell);
  void stop();

  /// The cell lit last, 0 for none.
  int lit_ = 0;
  Timer running_;
};

}  // namespace tripod
