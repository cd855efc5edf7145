/*
 * Turns the finger's moves into timed marks and draws them as a tapering streak, a narrow white
 * one over a wider blue one. Touches arrive through a child surface; `follow` adds marks and then
 * tells the listener, `update` drops the old ones, and `draw` joins those that are left.
 */
#include "engine/widgets/blade_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/stage.h"

namespace tripod {
namespace {

constexpr double kTrailSeconds = 0.22;
/// The streak is made of pieces no longer than this, so that it tapers smoothly.
constexpr double kPieceLength = 6;
constexpr double kEdgeWidth = 20;
constexpr double kCoreWidth = 11;
constexpr Color kEdgeColor{110, 200, 255};
/// The share of the streak behind its widest point.
constexpr double kTailShare = 0.85;

// Rises from 0 at the tail to 1 at the widest point and falls back to 0 at the tip: both 0.425 and
// 0.925 give 0.5.
double taper(double along) {
  return along < kTailShare ? along / kTailShare : (1 - along) / (1 - kTailShare);
}

}  // namespace

double headingOf(Vec2 stroke) {
  return -std::atan2(stroke.y, stroke.x) * 180 / std::numbers::pi;
}

BladeLayer::BladeLayer(Stage& stage, Size size, Listener listener) : Widget(stage), listener_(std::move(listener)) {
  setSize(size);
  setUpdating(true);
  auto& surface = add<Widget>();
  surface.setSize(kDesignSize);
  surface.onTouch([this](const Touch& touch) { follow(touch); });
}

void BladeLayer::follow(const Touch& touch) {
  // The listener may let go of this layer, so a share is held until the method returns.
  const auto keptAlive = share(*this);
  const Vec2 point = toLocal(touch.point);
  const Vec2 from = toLocal(touch.previous);
  if (touch.phase == TouchPhase::kBegan) trail_.clear();
  if (touch.phase == TouchPhase::kMoved) {
    // A move of 20 points makes 4 pieces of 5. The cap bounds the marks that one long jump can
    // add, and a move of no length makes none, so nothing is divided by zero.
    const double pieces = std::ceil(std::min((point - from).length(), kDesignSize.height) / kPieceLength);
    for (int piece = 1; piece <= pieces; ++piece) {
      trail_.push_back({from + (point - from) * (piece / pieces), stage().time()});
    }
  }
  listener_(touch.phase, point);
}

void BladeLayer::update(double) {
  while (!trail_.empty() && stage().time() - trail_.front().time > kTrailSeconds) trail_.pop_front();
}

void BladeLayer::draw(Canvas& canvas) const {
  drawStreak(canvas, kEdgeWidth, kEdgeColor);
  drawStreak(canvas, kCoreWidth, kWhite);
}

void BladeLayer::drawStreak(const Canvas& canvas, double width, Color color) const {
  for (std::size_t index = 1; index < trail_.size(); ++index) {
    const Vec2 from = trail_[index - 1].point;
    const Vec2 step = trail_[index].point - from;
    const double thickness = width * taper(static_cast<double>(index) / static_cast<double>(trail_.size()));
    // Each piece turns its own copy of the canvas, so that the transforms do not add up.
    Canvas piece = canvas;
    piece.transformBy(Transform::translation(from) * Transform::rotation(headingOf(step)));
    // One point more at either end makes neighbouring pieces overlap where the streak bends.
    piece.fill({-1, -thickness / 2, step.length() + 2, thickness}, color);
  }
}

}  // namespace tripod
