/*
 * Computes a scroll offset step by step. Each `step` runs one kind of motion: sampling the finger
 * while held, else a glide, else the spring beyond an end, else coasting. `hold`, `drag` and
 * `release` feed the finger in, and the velocity sampled in the steps between them is what
 * coasting starts from. `setExtent` has to supply the range first, as `limit_` starts at 0.
 */
#include "engine/widgets/scroller.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tripod {
namespace {

/// The share of its speed that coasting loses, as a rate per second.
constexpr double kFriction = 2.6;
constexpr double kSlowest = 15;
constexpr double kFastest = 6000;
/// The natural frequency of the critically damped spring at the ends.
constexpr double kSpringRate = 16;
constexpr double kSettled = 0.3;
/// How much of a pull the content follows just past an end. It gives less and less, never the whole view.
constexpr double kGive = 0.55;

// With a view of 100, a pull of 100 gives 5500 / 155, about 35.5. `pullOf` is the inverse and
// turns 35.5 back into 100.
double stretchOf(double pull, double view) {
  return pull * kGive * view / (view + kGive * std::abs(pull));
}

double pullOf(double stretch, double view) {
  return stretch * view / (kGive * std::max(1.0, view - std::abs(stretch)));
}

}  // namespace

void Scroller::setExtent(double view, double content) {
  // Asked before the limit changes, because a smaller limit alone would create an overshoot and
  // make a resting offset look like a moving one.
  const bool resting = !moving();
  view_ = std::max(1.0, view);
  const double limit = std::max(0.0, content - view);
  if (limit == limit_) return;
  limit_ = limit;
  if (glide_) glide_->to = clamped(glide_->to);
  // Content that shrank far away from under the view is not worth a spring.
  if ((resting && !held_) || std::abs(overshoot()) > view_ / 2) offset_ = clamped(offset_);
}

void Scroller::moveTo(double offset, double seconds) {
  velocity_ = 0;
  glide_.reset();
  // While a finger holds on, a jump still takes effect but a glide is dropped.
  if (seconds <= 0) {
    offset_ = clamped(offset);
  } else if (!held_) {
    glide_ = Glide{offset_, clamped(offset), seconds};
  }
}

void Scroller::hold() {
  held_ = true;
  velocity_ = 0;
  glide_.reset();
  recentDrags_ = {};
  stepsHeld_ = 0;
}

void Scroller::drag(double distance) {
  recentDrags_.front() += distance;
  // The present stretch is turned back into the pull behind it before the new distance is added,
  // so a finger that returns to where it was brings the content back too.
  const double pulledTo = clamped(offset_) + pullOf(overshoot(), view_) + distance;
  offset_ = clamped(pulledTo);
  offset_ += stretchOf(pulledTo - offset_, view_);
}

void Scroller::release() {
  held_ = false;
  // Speed that leads further out is dropped; speed that leads back in is kept for the spring.
  if (overshoot() * velocity_ > 0) velocity_ = 0;
}

bool Scroller::step(double seconds) {
  const double before = offset_;
  if (held_) {
    sampleFinger(seconds);
  } else if (glide_) {
    glide(seconds);
  } else if (overshoot() != 0) {
    springBack(seconds);
  } else {
    coast(seconds);
  }
  return offset_ != before;
}

bool Scroller::moving() const {
  return !held_ && (glide_ || velocity_ != 0 || overshoot() != 0);
}

double Scroller::clamped(double offset) const {
  return std::clamp(offset, 0.0, limit_);
}

void Scroller::sampleFinger(double seconds) {
  // Counts the steps since `hold`, up to the array's size, so that a short drag is not averaged
  // over steps that never were. Two steps of 1/60 second with 10 points each give 600 points a
  // second.
  stepsHeld_ = std::min(stepsHeld_ + 1, static_cast<int>(recentDrags_.size()));
  const double distance = std::accumulate(recentDrags_.begin(), recentDrags_.end(), 0.0);
  velocity_ = std::clamp(distance / (stepsHeld_ * seconds), -kFastest, kFastest);
  std::shift_right(recentDrags_.begin(), recentDrags_.end(), 1);
  recentDrags_.front() = 0;
}

void Scroller::glide(double seconds) {
  glide_->elapsed += seconds;
  const double remaining = std::max(0.0, 1 - glide_->elapsed / glide_->seconds);
  // Cubic easing: at half the time an eighth of the way remains, so a glide from 0 to 400 is at
  // 350.
  offset_ = glide_->to + (glide_->from - glide_->to) * std::pow(remaining, 3);
  if (std::abs(offset_ - glide_->to) > kSettled) return;
  offset_ = glide_->to;
  glide_.reset();
}

void Scroller::coast(double seconds) {
  if (std::abs(velocity_) < kSlowest) velocity_ = 0;
  offset_ += velocity_ * seconds;
  velocity_ *= std::exp(-kFriction * seconds);
}

void Scroller::springBack(double seconds) {
  const double end = clamped(offset_);
  const double decay = std::exp(-kSpringRate * seconds);
  // The exact solution for a critically damped spring, which stays stable however long the step
  // is. `drive` must be taken before `offset_` changes, since the new velocity needs the old
  // overshoot.
  const double drive = velocity_ + kSpringRate * overshoot();
  offset_ = end + (overshoot() + drive * seconds) * decay;
  velocity_ = (velocity_ - kSpringRate * drive * seconds) * decay;
  // Both must be small: content that passes the end at speed is not at rest.
  if (std::abs(offset_ - end) < kSettled && std::abs(velocity_) < kSlowest) moveTo(end);
}

}  // namespace tripod
