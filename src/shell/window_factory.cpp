/*
 * Switches screens: the old one is left first, torn down or hidden, and then the new one is built
 * if it has no widgets, and shown. `live_` lists the screens that have widgets, and `current_` is
 * null while a change is under way. A throw during the opening leads to `recoverFrom`, which may
 * call `replaceWindow` again for a fallback. The calls for the bars do nothing until `setBars` has
 * run.
 */
#include "shell/window_factory.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "engine/actions.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/margin_image.h"
#include "shell/float_texts.h"
#include "shell/shared_bars.h"
#include "shell/window.h"
#include "shell/z_order.h"

namespace tripod {
WindowFactory::WindowFactory(Client& client) : Service(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { dropKeptWindows(); });
}

bool WindowFactory::isCurrent(std::string_view name) const {
  return current_ && current_->name() == name;
}

// Both arguments are copies, because callers often pass fields that the change overwrites.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void WindowFactory::replaceWindow(std::string name, WindowParams params, Leave leave) {
  // A screen already in front is not rebuilt: it gets the new parameters through `onEnter`, and
  // `leave` has no effect.
  if (isCurrent(name)) {
    current_->onEnter(params);
    return checkTaken(name, params);
  }
  if (!isRegistered(name)) {
    log().cclog("no window is registered as \"{}\"", name);
    return get<FloatTexts>().showComingSoon();
  }

  log().cclog("opening window {} at {:.2f} s", name, stage().time());
  get<FloatTexts>().clear();
  WINDOW& window = screens_.find(name)->second();
  // Noted before `leaveCurrent` clears `current_`, because `recoverFrom` needs to know where the
  // player came from.
  WINDOW* previous = current_;
  leaveCurrent(leave);

  const bool fresh = !window.isLive();
  const bool shown = log().guard([&] {
    if (fresh) createWindow(window, params);
    showWindow(window, params);
  });
  if (!shown) return recoverFrom(window, previous);
  checkTaken(name, params);
  if (fresh) stage().purgeTextures();
}

void WindowFactory::checkTaken(std::string_view name, const WindowParams& params) const {
  // These two notices count as taken on every screen. A `PageParams` that the screen never asked
  // for is still reported.
  params.accept<BackParams>();
  params.accept<UpdateParams>();
  if (!params.isTaken())
    log().report(fmt::format("{} was opened with {}, which it does not take", name, params.typeName()));
}

void WindowFactory::foresee(const std::vector<std::string_view>& names) {
  std::vector<std::string> pictures;
  for (const std::string_view name : names) {
    const auto found = screens_.find(name);
    if (found == screens_.end()) continue;
    const WINDOW& window = found->second();
    if (window.isLive()) continue;
    std::ranges::move(stage().layouts().pictures(window.layout_), std::back_inserter(pictures));
    std::ranges::move(window.foreseenPictures(), std::back_inserter(pictures));
  }
  stage().pictures().prefetch(pictures);
}

void WindowFactory::leaveCurrent(Leave leave) {
  // Cleared before `onExit`, so the leaving screen no longer counts as current there, and a nested
  // call finds nothing to leave.
  WINDOW* window = std::exchange(current_, nullptr);
  if (!window) return;
  log().guard([&] { window->onExit(leave == Leave::kRemove); });
  if (bars_) bars_->hideRoleInfo();
  if (leave == Leave::kKeep) return window->keep();
  std::erase(live_, window);
  window->tearDown();
}

void WindowFactory::createWindow(WINDOW& window, const WindowParams& params) {
  // Listed before `create` can throw, so that `recoverFrom` finds the half-built screen and tears
  // it down.
  live_.push_back(&window);
  window.init();
  window.raise();
  window.create(params);
}

void WindowFactory::showWindow(WINDOW& window, const WindowParams& params) {
  leaveCurrent(Leave::kRemove);  // There is one only if `create` has opened it.
  // Set before `onEnter`, since a screen hears messages only while it is current.
  current_ = &window;
  window.raise();
  window.onEnter(params);
  announce(window.name());
}

// The player lands on the screen before, else at home, else on the start screen.
void WindowFactory::recoverFrom(WINDOW& broken, WINDOW* previous) {
  // A throw in `onEnter` leaves the broken screen current, one in `create` leaves it only in
  // `live_`. This branch also takes it off the list, so the next line does not tear it down twice.
  if (current_ == &broken) leaveCurrent(Leave::kRemove);
  if (std::erase(live_, &broken) > 0) broken.tearDown();
  if (current_ || broken.name() == kStartWindow) return;

  if (previous && previous->isLive()) return replaceWindow(previous->name());
  // Example: the shop, left with `kRemove`, opens a charge screen that throws, so home is tried.
  // If home throws too, `previous` is null by then and the start screen follows.
  const bool loggedIn = previous && previous->name() != kStartWindow && broken.name() != kHomeWindow;
  replaceWindow(loggedIn ? kHomeWindow : kStartWindow);
}

void WindowFactory::dropKeptWindows() {
  // Walks a copy, because the loop erases from `live_`.
  for (WINDOW* window : std::vector(live_)) {
    if (window == current_) continue;
    std::erase(live_, window);
    window->tearDown();
  }
}

void WindowFactory::openCharge() {
  signals().emit(OpenCharge{});
  replaceWindow(kChargeWindow);
}

void WindowFactory::fillBackground() {
  const auto addBand = [this](std::string_view picture, Vec2 anchor, Vec2 position) {
    auto& band = stage().root().addChild(stage().make<MarginImage>(picture), z_order::kPopup);
    band.setAnchor(anchor);
    band.setPosition(position);
  };
  addBand("fb_bg_top.png", {0, 0}, {0, kDesignSize.height});
  addBand("fb_bg_bottom.png", {0, 1}, {0, 0});
}

void WindowFactory::initTopAndBottom() {
  if (bars_) bars_->initTopAndBottom();
}

void WindowFactory::showTopNotice(bool flag) {
  if (bars_) bars_->showTopNotice(flag);
}

void WindowFactory::showBottom(bool flag) {
  if (bars_) bars_->showBottom(flag);
}

void WindowFactory::showRoleInfo(Node& scene) {
  if (bars_) bars_->showRoleInfo(scene);
}

}  // namespace tripod
