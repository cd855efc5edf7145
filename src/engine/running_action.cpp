/*
 * Adds up the steps' time and passes it to the action's player, ending on exactly the full
 * duration.
 */
#include "engine/running_action.h"

#include "engine/scheduler.h"

namespace tripod {

void RunningAction::advance(double seconds) {
  if (!player_) player_ = action_.start(*this);
  elapsed_ += seconds;
  const bool finished = elapsed_ + kTimeTolerance >= action_.duration();
  player_(finished ? action_.duration() : elapsed_);
  if (finished) stop();
}

}  // namespace tripod
