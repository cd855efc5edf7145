/*
 * Computes what a camp's level adds to task pay and what its bowl holds at a given time. The
 * bowl's silver is derived from a stored sum and a stamp on each call, so reading it changes
 * nothing.
 */
#include "model/role_camp.h"

#include <algorithm>
#include <cmath>

#include "data/camp_rows.h"
#include "data/fields.h"
#include "data/tables.h"
#include "model/config_values.h"

namespace tripod {

void CampInfo::fields(Fields& f) {
  f("level", level)("exp", exp)("fujiang", fujiang)("jbp_level", jbp_level)("jbp_gold", jbp_gold);
  f("jbp_stamp", jbp_stamp)("tqt_level", tqt_level)("gw_id", gw_id)("gw_stamp", gw_stamp)("gw_horse", gw_horse);
}

void CampRankEntry::fields(Fields& f) {
  f("guid", guid)("char_name", char_name)("level", level)("player_level", player_level)("icon", icon);
}

Amount CampInfo::taskExp(const TaskGains& base) const {
  constexpr Amount kExpPerLevel = 10;
  return base.exp + level * kExpPerLevel;
}

Amount CampInfo::taskHonour(const TaskGains& base) const {
  // Rounded up after the level is added: a base of 2.5 at level 3 pays 6.
  return static_cast<Amount>(std::ceil(base.honour + level));
}

Amount CampInfo::bowlGoldAt(const Tables& tables, Seconds now) const {
  if (jbp_stamp <= 0) return jbp_gold;
  const Seconds minutes = std::max<Seconds>(now - jbp_stamp, 0) / 60;
  // Whole minutes count, so 150 seconds pay twice the bowl level's rate.
  return minutes * tables.BasicJuBaoPen[jbp_level].gold + jbp_gold;
}

}  // namespace tripod
