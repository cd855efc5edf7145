#pragma once

#include "common/pages/page.h"

namespace tripod {

/// The gift for a day on which the top-ups reach the event's sum.
class FuGuPage final : public Page {
 public:
  explicit FuGuPage(Client& client) : Page(client, {"brisko/activity_fugu_ui.json", "btn_fugu", "每日充值"}) {}

 private:
  void create() override;
  void update() override;
  void showSum(double paidToday);

  /// The money that a day's top-ups must reach.
  double require_ = 0;
};

}  // namespace tripod
