/*
 * Spins a plate to a chosen slot: each turn starts from rotation 0 and goes by the amount that
 * turnFor computes.
 */
#include "common/display/prize_wheel.h"

#include "engine/actions.h"
#include "engine/widgets/widget.h"

namespace tripod {
namespace {

constexpr double kEaseRate = 0.5;

}  // namespace

void PrizeWheel::attach(Widget& plate) {
  plate_ = &plate;
  plate.setRotation(0);
}

bool PrizeWheel::isReady() const {
  return plate_ != nullptr && !plate_->hasActions();
}

double PrizeWheel::turnFor(int slot) const {
  const bool known = slot >= 1 && slot <= std::ssize(angles_);
  // Slot 3 of kPageWheelAngles gives 1440 + 150 = 1590 degrees.
  return kWholeTurns + angles_[static_cast<std::size_t>(known ? slot - 1 : 0)];
}

void PrizeWheel::turnTo(int slot, std::function<void()> ended) {
  if (plate_ == nullptr) return;
  plate_->stopAllActions();
  // rotateBy is relative, so without this reset the last turn's angle would be added to the new
  // one.
  plate_->setRotation(0);
  plate_->runAction(act::sequence(
      {act::easeIn(act::rotateBy(kSeconds, turnFor(slot)), kEaseRate), act::call(ended ? std::move(ended) : [] {})}));
}

}  // namespace tripod
