#pragma once

#include "common/pages/page.h"

namespace tripod {

/// The gift for a first top-up. Whether there has been one is for the server to say.
class FirstChargePage final : public Page {
 public:
  explicit FirstChargePage(Client& client)
      : Page(client, {"brisko/activity_first_charge_ui.json", "btn_act_first_charge_gift", "首充大礼"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

}  // namespace tripod
