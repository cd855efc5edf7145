/*
 * Plays the speeches as a rising stack of panels, one for each tap. `nextLine` adds a panel off
 * screen and sets `busy_`; the panels already there move up, then the new one slides in, and the
 * end of that slide clears `busy_`. A `show` on a displayed overlay returns at `open`, so it swaps
 * the lines and leaves the panels in place.
 */
#include "common/popups/dialogue_overlay.h"

#include "engine/actions.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr std::size_t kMostPanels = 4;
constexpr double kPanelHeight = 160;
constexpr double kFadeSeconds = 0.3;
constexpr double kMoveSeconds = 0.2;
constexpr double kMoveRate = 0.3;
constexpr int kLeftPanel = 1;
constexpr int kLordSpeaks = 0;

Action glide(Vec2 offset) {
  return act::easeOut(act::moveBy(kMoveSeconds, offset), kMoveRate);
}

}  // namespace

DialogueOverlay::DialogueOverlay(Client& client) : Popup(client, "brisko/dialogue_ui.json", {.animated = false}) {}

void DialogueOverlay::show(std::vector<DialogueLine> lines, std::function<void()> onClose) {
  lines_ = std::move(lines);
  next_line_ = 0;
  on_close_ = std::move(onClose);
  busy_ = false;
  if (!open()) return;
  panels_.clear();
  ui().onTap([this] { nextLine(); });
  nextLine();
}

void DialogueOverlay::nextLine() {
  if (busy_) return;
  if (next_line_ >= lines_.size()) return hide();
  busy_ = true;
  addPanel(lines_[next_line_++]);
  if (panels_.size() <= kMostPanels) return makeRoom();

  // The oldest panel leaves the deque at once, so `makeRoom`, which runs after the fade, moves
  // just the four that stay.
  panels_.front()->runAction(
      act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { makeRoom(); }), act::removeSelf()}));
  panels_.pop_front();
}

void DialogueOverlay::addPanel(const DialogueLine& line) {
  const bool isLeft = line.fly == kLeftPanel;
  const bool isLord = line.icon == kLordSpeaks;
  Widget& panel = find("pnl_lines").addChild(find(isLeft ? "pnl_left" : "pnl_right").clone());
  panel.setName("pnl_line");
  panel.setVisible(true);
  showPictureIn(panel.find("img_head"), smallPicture(isLord ? player().heros.lordIcon() : line.icon));
  panel.setText("lbl_name", isLord ? player().role.char_name : line.name);
  panel.setText("lbl_text", line.text);

  const double stackHeight = kPanelHeight * static_cast<double>(std::min(lines_.size(), kMostPanels));
  // A left panel starts one design width to the right, a right one as far to the left;
  // `slideInNewest` moves either by minus its x, so both end at 0. Two lines give a stack of 320,
  // four or more 640.
  panel.setPosition(isLeft ? kDesignSize.width : -kDesignSize.width, (kDesignSize.height - stackHeight) / 2);
  panels_.push_back(share(panel));
}

void DialogueOverlay::makeRoom() {
  if (panels_.size() == 1) return slideInNewest();
  for (const auto& panel : panels_) {
    if (panel != panels_.back()) panel->runAction(glide({0, panel->size().height}));
  }
  after(kMoveSeconds, [this] { slideInNewest(); });
}

void DialogueOverlay::slideInNewest() {
  Widget& panel = *panels_.back();
  panel.runAction(act::sequence({glide({-panel.position().x, 0}), act::call([this] { busy_ = false; })}));
}

void DialogueOverlay::onClosed() {
  panels_.clear();
  // Taken out before the call, so that a `show` made by the callback can store a new one.
  if (const auto onClose = std::exchange(on_close_, nullptr)) onClose();
}

}  // namespace tripod
