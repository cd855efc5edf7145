/*
 * Fills a list of effect names when the screen is created; two buttons move a cursor through it
 * and a third plays the effect under the cursor.
 */
#include "features/effect_viewer/effect_viewer_window.h"

#include <fmt/core.h>

#include "engine/armature.h"
#include "engine/widgets.h"

namespace tripod {
namespace {

constexpr auto kLayout = "brisko/combat_test_ui.json";
constexpr int kMoveEffects = 29;
constexpr int kStratagemEffects = 20;

}  // namespace

BattleTestWindow::BattleTestWindow(Client& client) : WINDOW(client, kName, kLayout) {}

void BattleTestWindow::create(const WindowParams&) {
  ui().onTap("btn_left", [this] { step(-1); });
  ui().onTap("btn_right", [this] { step(1); });
  ui().onTap("btn_play", [this] { play(); });
  ui().find("img_head").setImage("items/1-2.png");
  // The number is padded to two digits, giving skill_1001 to skill_1029.
  for (int n = 1; n <= kMoveEffects; ++n) effects_.push_back(fmt::format("skill_10{:02}", n));
  for (int n = 1; n <= kStratagemEffects; ++n) effects_.push_back(fmt::format("skill_20{:02}", n));
  update();
}

void BattleTestWindow::update() {
  ui().setText("lbl_skill", effects_[cursor_]);
}

void BattleTestWindow::step(int by) {
  const auto count = static_cast<std::ptrdiff_t>(effects_.size());
  // Adding the count keeps the sum from going negative: with 49 names, a step back from 0 gives (0
  // - 1 + 49) % 49 = 48.
  cursor_ = static_cast<std::size_t>((static_cast<std::ptrdiff_t>(cursor_) + by + count) % count);
  update();
}

void BattleTestWindow::play() {
  Widget& place = ui().find("pnl_armature");
  // Removing the previous effect first keeps repeated taps from piling up armatures.
  place.removeAllChildren();
  place.add<Armature>(effects_[cursor_]).play(0, false);
}

}  // namespace tripod
