#pragma once

#include <functional>
#include <optional>

#include "data/units.h"
#include "engine/scheduler.h"

namespace tripod {

class Widget;
struct Touch;

struct StepperOptions {
  Amount amount = 1;
  std::optional<Amount> max;
  /// Called with the amount whenever it is shown, the first time too.
  std::function<void(Amount)> onShow;
  /// Called after `btn_max` has set the maximum.
  std::function<void()> onMax;
};

/// Chooses an amount of at least 1, shown in `lbl_amount`. `btn_inc` and `btn_dec` step once for a tap and repeat while
/// they are held; `btn_max` and `btn_min` are wired where the layout has them. A member of its view.
class AmountStepper {
 public:
  /// Takes over freshly built widgets; `scope` is their view's.
  void attach(Widget& ui, const Scope& scope, StepperOptions options);
  Amount amount() const { return options_.amount; }

 private:
  void follow(const Touch& touch, int step);
  void repeatAfter(double seconds, int step);
  void set(Amount amount);
  void show() const;

  Widget* ui_ = nullptr;
  const Scope* scope_ = nullptr;
  StepperOptions options_;
  Timer timer_;
  bool repeated_ = false;
};

}  // namespace tripod
