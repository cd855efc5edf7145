#include "model/role_leitai.h"

#include <algorithm>

#include "data/fields.h"

namespace tripod {

void Ring::fields(Fields& f) {
  f("id", id)("catalog", catalog)("reward", reward)("fee", fee)("playerguid", playerguid)("char_name", char_name);
  f("hero_id", hero_id)("hero_level", hero_level)("win", win)("time", time);
}

Ring* RoleLeiTai::getItemByID(int id) {
  const auto ring = std::ranges::find(info, id, &Ring::id);
  return ring != info.end() ? &*ring : nullptr;
}

}  // namespace tripod
