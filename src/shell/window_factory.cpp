#include "shell/window_factory.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "engine/actions.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/margin_image.h"
#include "native/native.h"
#include "shell/shared_bars.h"
#include "shell/window.h"
#include "shell/z_order.h"

namespace tripod {
namespace {

constexpr double kFloatFontSize = 22;
constexpr double kFloatSeconds = 2;
constexpr Vec2 kFloatRise{0, 100};
constexpr Size kFloatShadeMargin{120, 10};

Vec2 floatOrigin(const Node* node) {
  if (!node || !node->parent()) return kDesignSize.center();
  Vec2 origin = node->parent()->toWorld(node->position());
  if (node->anchor().x == 0) origin.x += node->size().width / 2;
  if (node->anchor().x == 1) origin.x -= node->size().width / 2;
  return origin;
}

/// The popup that `node` lies in if that covers the float layer, else that layer.
Node& layerAbove(const Node* node, Node& floatLayer) {
  for (Node* holder = node ? node->parent() : nullptr; holder; holder = holder->parent()) {
    if (holder->parent() == floatLayer.parent() && holder->z() > floatLayer.z()) return *holder;
  }
  return floatLayer;
}

void addRisingText(Node& layer, std::string_view text, Vec2 position) {
  auto label = layer.stage().make<Label>(text, kFloatFontSize);
  label->setName("float_text");
  label->setOutline(1);
  label->setMaxWidth(kDesignSize.width);

  // Without a shade behind it the text is lost on parchment.
  auto& shade = layer.add<ImageView>("plate_shade.png");
  shade.setSize({label->size().width + kFloatShadeMargin.width, label->size().height + kFloatShadeMargin.height});
  shade.setPosition(position);
  shade.addChild(label).setPosition(shade.size().center());
  shade.runAction(act::sequence({act::moveBy(kFloatSeconds, kFloatRise), act::removeSelf()}));
}

}  // namespace

WindowFactory::WindowFactory(Client& client)
    : Service(client), float_layer_(stage().root().addChild(stage().make<Node>(), z_order::kFloatTexts)) {
  float_layer_.setName("float_layer");
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { dropKeptWindows(); });
}

bool WindowFactory::isCurrent(std::string_view name) const {
  return current_ && current_->name() == name;
}

// Both arguments are copies, because callers often pass fields that the change overwrites.
void WindowFactory::replaceWindow(std::string name, WindowParams params, Leave leave) {
  if (isCurrent(name)) return current_->onEnter(params);
  if (!isRegistered(name)) {
    log().cclog("no window is registered as \"{}\"", name);
    return showComingSoon();
  }

  log().cclog("opening window {} at {:.2f} s", name, stage().time());
  float_layer_.removeAllChildren();
  WINDOW& window = screens_.find(name)->second();
  WINDOW* previous = current_;
  leaveCurrent(leave);

  const bool fresh = !window.isLive();
  const bool shown = log().guard([&] {
    if (fresh) createWindow(window, params);
    showWindow(window, params);
  });
  if (!shown) return recoverFrom(window, previous);
  if (fresh) stage().purgeTextures();
}

void WindowFactory::foresee(const std::vector<std::string_view>& names) {
  std::vector<std::string> pictures;
  for (const std::string_view name : names) {
    const auto found = screens_.find(name);
    if (found == screens_.end()) continue;
    const WINDOW& window = found->second();
    if (window.isLive()) continue;
    std::ranges::move(stage().layouts().pictures(window.layout_), std::back_inserter(pictures));
  }
  stage().pictures().prefetch(pictures);
}

void WindowFactory::leaveCurrent(Leave leave) {
  WINDOW* window = std::exchange(current_, nullptr);
  if (!window) return;
  log().guard([&] { window->onExit(leave == Leave::kRemove); });
  if (bars_) bars_->hideRoleInfo();
  if (leave == Leave::kKeep) return window->keep();
  std::erase(live_, window);
  window->tearDown();
}

void WindowFactory::createWindow(WINDOW& window, const WindowParams& params) {
  live_.push_back(&window);
  window.init();
  window.raise();
  window.create(params);
}

void WindowFactory::showWindow(WINDOW& window, const WindowParams& params) {
  leaveCurrent(Leave::kRemove);  // There is one only if `create` has opened it.
  current_ = &window;
  window.raise();
  window.onEnter(params);
  announce(window.name());
}

// The player lands on the screen before, else at home, else on the start screen.
void WindowFactory::recoverFrom(WINDOW& broken, WINDOW* previous) {
  if (current_ == &broken) leaveCurrent(Leave::kRemove);
  if (std::erase(live_, &broken) > 0) broken.tearDown();
  if (current_ || broken.name() == kStartWindow) return;

  if (previous && previous->isLive()) return replaceWindow(previous->name());
  const bool loggedIn = previous && previous->name() != kStartWindow && broken.name() != kHomeWindow;
  replaceWindow(loggedIn ? kHomeWindow : kStartWindow);
}

void WindowFactory::dropKeptWindows() {
  for (WINDOW* window : std::vector(live_)) {
    if (window == current_) continue;
    std::erase(live_, window);
    window->tearDown();
  }
}

void WindowFactory::notification(const Notification& message) {
  if (current_) log().guard([&] { current_->onNotification(message); });
}

void WindowFactory::openCharge() {
  notification(OpenCharge{});
  signals().emit(OpenCharge{});
  replaceWindow(kChargeWindow);
}

void WindowFactory::showFloatlabel(std::string_view text, const Node* node, Vec2 offset) {
  if (current_) addRisingText(float_layer_, text, floatOrigin(node) + offset);
}

void WindowFactory::showComingSoon(const Node* entry) {
  if (current_) addRisingText(layerAbove(entry, float_layer_), "即将开启", floatOrigin(entry));
}

void WindowFactory::showModal(const std::shared_ptr<Node>& node) {
  if (current_ && node && !node->parent()) stage().root().addChild(node, z_order::kModal);
}

bool WindowFactory::checkModal(const Node* node) const {
  return current_ && node && node->parent() == &stage().root();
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

void WindowFactory::backToHome() {
  native().showExitConfirmWindow();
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
