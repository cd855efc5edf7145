#pragma once

namespace tripod {

enum class Key { kBack, kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kPaste };

/// An accelerometer sample, in units of gravity.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

}  // namespace tripod
