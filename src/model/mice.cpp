/*
 * Builds a stratagem's type label by looking up its sort number.
 */
#include "model/mice.h"

namespace tripod {

std::string cMice::getTypeStr() const {
  return "角色技能" + Table<std::string>{"单", "群", "血最少"}[static_cast<int>(info().sort)];
}

}  // namespace tripod
