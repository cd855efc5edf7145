#pragma once

#include "common/pages/page.h"

namespace tripod {

/// The gift for a quick rise in the first week, with its countdown.
class LevelUpRushPage final : public Page {
 public:
  explicit LevelUpRushPage(Client& client)
      : Page(client, {"brisko/level_up_rush_ui.json", "btn_rewards_level_up_rush", "冲级大赛"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

}  // namespace tripod
