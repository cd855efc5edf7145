/*
 * Turns touches on two buttons into changes of one amount. A press arms a timer; a release before
 * it fires counts as a tap, while each firing makes a step and arms the next. Changes go through
 * `set`, which stores the amount before showing it.
 */
#include "common/controls/amount_stepper.h"

#include <algorithm>

#include "engine/stage.h"
#include "engine/widgets/widget.h"

namespace tripod {
namespace {

constexpr Amount kLeast = 1;
constexpr double kFirstRepeatSeconds = 0.5;
constexpr double kRepeatSeconds = 0.1;

}  // namespace

void AmountStepper::attach(Widget& ui, const Scope& scope, StepperOptions options) {
  // A repeat left from an earlier attachment must not go on stepping the new amount.
  timer_.cancel();
  ui_ = &ui;
  scope_ = &scope;
  options_ = std::move(options);
  ui.find("btn_inc").onTouch(scope.bind([this](const Touch& touch) { follow(touch, +1); }));
  ui.find("btn_dec").onTouch(scope.bind([this](const Touch& touch) { follow(touch, -1); }));
  if (Widget* button = ui.tryFind("btn_min")) button->onTap([this] { set(kLeast); });
  if (Widget* button = ui.tryFind("btn_max")) {
    button->onTap([this] {
      set(options_.max.value_or(amount()));
      if (options_.onMax) options_.onMax();
    });
  }
  show();
}

void AmountStepper::follow(const Touch& touch, int step) {
  // A sliding finger neither stops nor restarts the repeat; the other phases all cancel the timer
  // first.
  if (touch.phase == TouchPhase::kMoved) return;
  timer_.cancel();
  if (touch.phase == TouchPhase::kBegan) {
    repeated_ = false;
    repeatAfter(kFirstRepeatSeconds, step);
    return;
  }
  // An amount may start above the maximum; taps then only lower it one by one.
  const bool atTop = step > 0 && options_.max && amount() >= *options_.max;
  // After a hold, the release adds no further step. At 1, a tap on `btn_dec` gives 0, which is
  // raised to 1 again.
  if (touch.phase == TouchPhase::kEnded && !repeated_ && !atTop) set(std::max(kLeast, amount() + step));
}

void AmountStepper::repeatAfter(double seconds, int step) {
  timer_ = ui_->stage().scheduler().after(*scope_, seconds, [this, step] {
    repeated_ = true;
    repeatAfter(kRepeatSeconds, step);
    // Unlike a tap, a held button pulls an amount above the maximum down at once: with 12 and a
    // maximum of 10, either direction gives 10. Without a maximum, `next` is its own limit.
    const Amount next = std::max(kLeast, amount() + step);
    set(std::min(next, options_.max.value_or(next)));
  });
}

void AmountStepper::set(Amount amount) {
  options_.amount = amount;
  show();
}

void AmountStepper::show() const {
  ui_->setText("lbl_amount", amount());
  if (options_.onShow) options_.onShow(amount());
}

}  // namespace tripod
