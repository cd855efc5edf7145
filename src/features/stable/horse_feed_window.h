/*
 * Declares the feeding screen, whose grid, food list and mount parameters are shared by drawing,
 * preview and the feed request.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/controls/feed_grid.h"
#include "shell/params/horse_params.h"
#include "shell/window.h"

namespace tripod {

class cEquip;

/// Feeds unworn equipment to one mount.
class HorseFeedWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHorseFeedWindow;
  explicit HorseFeedWindow(Client& client) : WINDOW(client, kName, "brisko/horse_feed_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void preview();
  void feed();
  void leave();

  // The mount in it may be null, which update, preview and feed check first.
  MountParams params_;
  FeedGrid grid_;
  // Indexed by the grid's candidate number.
  std::vector<std::shared_ptr<cEquip>> food_;
};

}  // namespace tripod
