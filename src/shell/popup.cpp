/*
 * Builds a popup's widgets at each showing and tears them down at each closing. The ground dims,
 * takes the touches and fades, while the layer on it carries the layout and zooms. A regular
 * closing runs `beginClosing`, where the widgets still exist, then `remove`, then `onClosed`.
 */
#include "shell/popup.h"

#include "base/log.h"
#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/widgets/panel.h"

namespace tripod {
namespace {

constexpr double kSmallScale = 0.1;
constexpr double kZoomSeconds = 0.2;
constexpr double kFadeInSeconds = 0.1;
constexpr double kOpeningPeriod = 0.8;
constexpr double kClosingRate = 0.2;

}  // namespace

Popup::Popup(Client& client, std::string layout, PopupStyle style)
    : View(client), layout_(std::move(layout)), style_(style) {
  // Logging out goes straight to `remove`, so `onClosed` is not called.
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) {
    if (display()) remove();
  });
}

bool Popup::open() {
  if (display()) return false;
  ground_ = stage().make<Panel>(kDesignSize, kBlack.withAlpha(style_.dim));
  ground_->setName("popup");
  ground_->setTouchable(true);
  stage().root().addChild(ground_, style_.z);

  layerBackground_ = share<Widget>(ground_->add<Panel>(kDesignSize));
  layerBackground_->setAnchor({0.5, 0.5});
  layerBackground_->setPosition(kDesignSize.center());
  const Widget& widgets = build(layout_, *layerBackground_);
  if (widgets.size().empty() && widgets.children().empty()) {
    remove();  // The broken layout has been reported; without its buttons the popup would block the screen for good.
    return false;
  }
  for (const char* name : {"btn_close", "btn_close_1"}) {
    if (Widget* button = ui().tryFind(name)) button->onTap([this] { hide(); });
  }

  if (style_.animated && !style_.opensAtOnce) {
    ground_->setOpacity(0);
    ground_->runAction(act::fadeIn(kFadeInSeconds));
    layerBackground_->setScale(kSmallScale);
    layerBackground_->runAction(act::easeElasticOut(act::scaleTo(kZoomSeconds, 1), kOpeningPeriod));
  }
  return true;
}

void Popup::setZ(int z) {
  ground_->setZ(z);
}

void Popup::hide() {
  if (!style_.animated) return hideAtOnce();
  if (!display() || closing_) return;

  // A zoom-in or fade-in may still be running and would compete with the closing for the same
  // scale and opacity.
  ground_->stopAllActions();
  layerBackground_->stopAllActions();
  layerBackground_->runAction(act::easeOut(act::scaleTo(kZoomSeconds, kSmallScale), kClosingRate));
  ground_->runAction(act::sequence({act::fadeTo(kZoomSeconds, 0), act::call([this] { hideAtOnce(); })}));
  beginClosing();
}

void Popup::hideAtOnce() {
  // After an animated `hide`, `closing_` is already set, so `onHide` does not run twice.
  if (display() && !closing_) beginClosing();
  // Asked again because `onHide` may itself have called `hideAtOnce`, which has then removed the
  // popup and called `onClosed`.
  if (!display()) return;
  remove();
  onClosed();
}

void Popup::beginClosing() {
  // Set before `onHide` runs, so that a `hide` from there returns early in an animated popup.
  closing_ = true;
  layerBackground_->setEnabled(false);
  endScope();
  log().guard([this] { onHide(); });
}

void Popup::remove() {
  discard();
  layerBackground_ = nullptr;
  std::exchange(ground_, nullptr)->removeFromParent();
  closing_ = false;
}

}  // namespace tripod
