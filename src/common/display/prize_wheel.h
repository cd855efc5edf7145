#pragma once

#include <array>
#include <functional>

namespace tripod {

class Widget;

/// The angle, clockwise from the layout orientation, that brings each slot (1 to 6) under the pointer.
using WheelAngles = std::array<double, 6>;

/// The plates of the moon-cake and event wheels.
inline constexpr WheelAngles kPageWheelAngles{30, 90, 150, 210, 270, 330};
/// The plate of the month card's wheel.
inline constexpr WheelAngles kMonthWheelAngles{330, 90, 270, 150, 210, 30};

/// A plate of six slots that turns four whole turns and a slot's angle in six seconds, fast at first and slowing to the
/// stop. A member of its view, given the plate of each fresh build.
class PrizeWheel {
 public:
  static constexpr double kSeconds = 6;
  static constexpr double kWholeTurns = 1440;

  explicit PrizeWheel(const WheelAngles& angles) : angles_(angles) {}

  /// Takes a freshly built plate, at rest in its layout orientation.
  void attach(Widget& plate);
  /// At rest: not turning, and not waiting for a plate.
  bool isReady() const;
  /// Turns from the layout orientation to the slot, where an unknown slot stands for slot 1, then calls `ended`. The
  /// turn belongs to the plate: it ends with it.
  void turnTo(int slot, std::function<void()> ended);
  /// The degrees by which a turn to the slot goes.
  double turnFor(int slot) const;

 private:
  WheelAngles angles_;
  Widget* plate_ = nullptr;
};

}  // namespace tripod
