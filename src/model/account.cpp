/*
 * Binds a realm record to its wire keys and tests whether its address is a bare host with an
 * optional port.
 */
#include "model/account.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "data/fields.h"

namespace tripod {

bool RealmInfo::hasPlainAddress() const {
  // Takes `unsigned char` because `std::isalnum` is undefined for negative values other than EOF.
  const auto isHostCharacter = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
  const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
  const std::vector<std::string> parts = split(ip, ":");
  if (parts.empty() || parts.size() > 2 || parts.front().empty() || parts.back().empty()) return false;
  // "example.com:8080" passes; a "/", "?" or "@" in either part fails.
  return std::ranges::all_of(parts[0], isHostCharacter) &&
         (parts.size() == 1 || std::ranges::all_of(parts[1], isDigit));
}

void RealmInfo::fields(Fields& f) {
  f("id", id)("name", name)("ip", ip)("desc", desc);
}

}  // namespace tripod
