/*
 * Draws advice over the screen in one of two forms: a hole that leaves one spot within reach, or a
 * finger that goes through a queue of advice tap by tap. Both call `present`, which builds the
 * layer if need be and switches its parts, and then place the panels with `cover`. The finger form
 * hides itself once its queue is empty.
 */
#include "common/guide/help_nav_overlay.h"

#include "common/guide/spot_guard.h"
#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/widgets/mask_layer.h"
#include "shell/modals.h"
#include "shell/signals.h"
#include "shell/sound_switches.h"
#include "shell/window_factory.h"

namespace tripod {
namespace {

constexpr Size kSpot{110, 52};
constexpr int kDimming = 150;
constexpr double kFingerFrameSeconds = 0.2;

}  // namespace

HelpNavOverlay::HelpNavOverlay(Client& client) : View(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { hide(); });
}

void HelpNavOverlay::show(const HoleHint& hint) {
  present(hint.advice, true);
  const Vec2 spot{hint.advice.x, hint.advice.y};
  // For a spot at (300, 200) the hole runs from 245 to 355 across and from 174 to 226 upwards. The
  // side panels are only as high as the hole; the top and bottom ones span the full width and so
  // take in the corners.
  const double left = spot.x - kSpot.width / 2;
  const double bottom = spot.y - kSpot.height / 2;
  const double top = bottom + kSpot.height;
  cover("pnl_left", 0, bottom, left, top);
  cover("pnl_right", left + kSpot.width, bottom, kDesignSize.width, top);
  cover("pnl_top", 0, top, kDesignSize.width, kDesignSize.height);
  cover("pnl_bottom", 0, 0, kDesignSize.width, bottom);
  cover("pnl_spot", left, bottom, left + kSpot.width, top);
  // The layer may be left over from a finger hint, whose tap handler would still be on this panel.
  ui().onTap("pnl_left", {});
  find<MaskLayer>("mask").setHole(spot);
  find("img_circle").setPosition(spot);
}

void HelpNavOverlay::show(FingerHint hint) {
  fingers_ = std::move(hint);
  pointAtNext();
}

void HelpNavOverlay::pointAtNext() {
  if (fingers_.data.empty()) {
    // Emptied before the call, so that the callback can't run a second time.
    if (const auto callback = std::exchange(fingers_.callback, nullptr)) callback();
    return hide();
  }
  const Advice advice = std::move(fingers_.data.front());
  fingers_.data.pop_front();

  present(advice, false);
  // One panel takes the taps of the whole screen, as `present` has hidden the others.
  cover("pnl_left", 0, 0, kDesignSize.width, kDesignSize.height);
  ui().onTap("pnl_left", [this] { pointAtNext(); });
  Widget& finger = find("img_finger");
  finger.setPosition(advice.x, advice.y);
  finger.setRotation(advice.rotate.value_or(0));
}

void HelpNavOverlay::hide() {
  discard();
  if (const auto layer = std::exchange(layer_, nullptr)) layer->removeFromParent();
}

void HelpNavOverlay::present(const Advice& advice, bool withHole) {
  // A layer that is still up is reused, so whatever differs between the two forms has to be set
  // again on each call, below this block or by the caller.
  if (!get<Modals>().checkModal(layer_.get())) {
    hide();
    layer_ = stage().make<Widget>();
    build("brisko/help_nav_ui.json", *layer_);
    ui().addChild(stage().make<MaskLayer>(kBlack.withAlpha(kDimming), "images/circle.png"), -1).setName("mask");
    ui().add<SpotGuard>().setName("pnl_spot");
    find("img_circle").runAction(act::repeatForever(act::rotateBy(1, 360)));
    const Action wag = act::animate({"help_nav_finger_1.png", "help_nav_finger_2.png"}, kFingerFrameSeconds);
    find("img_finger").runAction(act::repeatForever(wag));
    get<Modals>().showModal(layer_);
  }

  // `pnl_left` is missing here because both forms use it.
  for (const char* part : {"mask", "img_circle", "pnl_spot", "pnl_right", "pnl_top", "pnl_bottom"})
    ui().setVisible(part, withHole);
  ui().setVisible("img_finger", !withHole);
  find("pnl_text").setY(advice.tips_y);
  ui().setText("lbl_text", advice.text);

  // Silences the former advice even when the new one has no clip.
  se().stop();
  if (!advice.sound.empty()) se().play("sounds/help_nav/" + advice.sound + ".mp3");
}

void HelpNavOverlay::cover(std::string_view panel, double left, double bottom, double right, double top) {
  Widget& widget = find(panel);
  widget.setPosition(left, bottom);
  // Near an edge a side can come out negative: a spot at x = 40 has its left at -15, and the left
  // panel gets a width of 0.
  widget.setSize({std::max(right - left, 0.0), std::max(top - bottom, 0.0)});
}

}  // namespace tripod
