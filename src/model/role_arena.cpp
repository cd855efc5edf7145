/*
 * Works out the arena points a player has at a given moment from the banked sum and its stamp,
 * changing neither.
 */
#include "model/role_arena.h"

#include <algorithm>

#include "data/arena_rows.h"
#include "data/fields.h"
#include "data/tables.h"

namespace tripod {

void ArenaInfo::fields(Fields& f) {
  f("ladder", ladder)("ladder_max", ladder_max)("integral", integral)("stamp", stamp)("reward_str", reward_str);
}

Amount ArenaInfo::pointsAt(const Tables& tables, Seconds now) const {
  if (stamp <= 0) return integral;
  // The division drops a part interval: 1,250 seconds after the stamp count as 2.
  return integral +
         std::max<Seconds>(now - stamp, 0) / kIncomeInterval * arenaIncome(tables.BasicArena, ladder).value_or(0);
}

}  // namespace tripod
