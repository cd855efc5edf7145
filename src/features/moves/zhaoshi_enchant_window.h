#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/controls/feed_grid.h"
#include "model/skill.h"
#include "shell/params/move_params.h"
#include "shell/window.h"

namespace tripod {

/// Feeds unworn moves to one move or to a hero's innate move.
class ZhaoShiEnchantWindow final : public WINDOW {
 public:
  static constexpr auto kName = kMoveEnchantWindow;
  explicit ZhaoShiEnchantWindow(Client& client) : WINDOW(client, kName, "brisko/zhaoshi_enchant_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  /// The move as the player has it now; none when it is no longer owned.
  std::optional<cSkill> subject() const;
  /// Shows the move at `after` in the right-hand column.
  void showMove(const cSkill& move, int after);
  void offerFood(const cSkill& move);
  void updateLevel();
  void upgrade();
  void leave();

  MoveEnchantParams params_;
  FeedGrid grid_;
  std::vector<std::shared_ptr<cSkill>> food_;
};

}  // namespace tripod
