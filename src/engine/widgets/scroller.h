#pragma once

#include <array>
#include <optional>

namespace tripod {

/// The motion of something that scrolls along one axis: following a finger, coasting, springing back from beyond an
/// end, and gliding to a place. The offset runs from 0 to `limit()` and grows towards the end of the content.
class Scroller {
 public:
  /// A resting offset is kept within the new range; motion goes on undisturbed.
  void setExtent(double view, double content);
  double limit() const { return limit_; }
  double offset() const { return offset_; }
  /// Where a glide is heading; otherwise the offset.
  double destination() const { return glide_ ? glide_->to : offset_; }

  /// Goes there at once, or easing out over `seconds`. Ends any coasting.
  void moveTo(double offset, double seconds = 0);

  /// A finger takes hold, which stops all motion until `release`.
  void hold();
  void drag(double distance);
  /// Coasts on at the finger's last speed.
  void release();
  bool held() const { return held_; }
  /// In points a second.
  double velocity() const { return velocity_; }

  /// Lets one step pass; returns whether the offset changed.
  bool step(double seconds);
  bool moving() const;

 private:
  struct Glide {
    double from = 0;
    double to = 0;
    double seconds = 0;
    double elapsed = 0;
  };

  double clamped(double offset) const;
  double overshoot() const { return offset_ - clamped(offset_); }
  void sampleFinger(double seconds);
  void glide(double seconds);
  void coast(double seconds);
  void springBack(double seconds);

  double view_ = 0;
  double limit_ = 0;
  double offset_ = 0;
  double velocity_ = 0;
  bool held_ = false;
  std::optional<Glide> glide_;
  std::array<double, 6> recentDrags_{};  ///< The distance dragged in each of the last steps, newest first.
  int stepsHeld_ = 0;
};

}  // namespace tripod
