/*
 * Derives a ring's holding time and prize from the moment it was taken, so nothing has to be
 * updated while it is held.
 */
#include "model/role_leitai.h"

#include <algorithm>

#include "data/fields.h"
#include "model/config.h"

namespace tripod {

void Ring::fields(Fields& f) {
  f("id", id)("catalog", catalog)("reward", reward)("fee", fee)("playerguid", playerguid)("char_name", char_name);
  f("hero_id", hero_id)("hero_level", hero_level)("win", win)("time", time);
}

Seconds Ring::heldAt(const Config& config, Seconds now) const {
  // A negative period is raised to 0, since clamp needs an upper bound no lower than its lower
  // one.
  return std::clamp<Seconds>(now - time, 0, std::max<Seconds>(config.challenge_occupy_stamp, 0));
}

Seconds Ring::leftAt(const Config& config, Seconds now) const {
  return std::max<Seconds>(time + config.challenge_occupy_stamp - now, 0);
}

Amount Ring::prizeAt(const Config& config, Seconds now) const {
  const RingGrowth& growth = config.challenge_time_add;
  if (growth.interval <= 0) return reward;
  // With 100 as base, an interval of 600 and an addition of 5, 1,500 seconds held give 110.
  return reward + heldAt(config, now) / growth.interval * growth.additions[catalog];
}

Ring* RoleLeiTai::getItemByID(int id) {
  const auto ring = std::ranges::find(info, id, &Ring::id);
  return ring != info.end() ? &*ring : nullptr;
}

}  // namespace tripod
