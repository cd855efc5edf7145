/*
 * Declares a window that knows its target only by the id in `params_` and looks it up when needed,
 * while the stratagems on offer are held by shared pointers.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/controls/feed_grid.h"
#include "features/stratagems/stratagem_params.h"
#include "shell/window.h"

namespace tripod {

class cMice;

/// Feeds stratagems in no slot to another one.
class MiceEnchantWindow final : public WINDOW {
 public:
  static constexpr auto kName = kStratagemEnchantWindow;
  explicit MiceEnchantWindow(Client& client) : WINDOW(client, kName, "brisko/zhaoshi_enchant_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void showTarget(const cMice& stratagem);
  void offerFood(const cMice& stratagem);
  void updateLevel();
  void upgrade();

  MiceEnchantParams params_;
  FeedGrid grid_;
  // Cell n of `grid_` shows `food_[n]`.
  std::vector<std::shared_ptr<cMice>> food_;
};

}  // namespace tripod
