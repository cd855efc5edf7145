#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/units.h"

namespace tripod {

class Player;
class Widget;

/// What an event takes off a price, as of the moment at which it was looked up.
class Discount {
 public:
  Discount() = default;
  /// Holds while the schedule lists that entry.
  Discount(const Player& player, const std::string& event);

  double of(Amount price) const { return static_cast<double>(price) * tenths_.value_or(kFull) / kFull; }
  /// Shows `img_discount` just right of its sibling `price`, or hides it when there is no discount.
  void showBadge(Widget& holder, std::string_view price = "lbl_price") const;

 private:
  static constexpr double kFull = 10;

  std::optional<double> tenths_;
};

}  // namespace tripod
