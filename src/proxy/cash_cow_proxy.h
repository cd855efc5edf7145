#pragma once

#include <string>
#include <vector>

#include "proxy/proxy.h"

namespace tripod {

class Fields;

/// One shake of the money tree.
struct Shake {
  /// The multiplier, 1 when the server names none.
  double bouns = 1;
  Amount dec_stone = 0;
  Amount gold = 0;

  void fields(Fields& f);
};

struct Shaken {
  double bouns = 1;
  /// Of ten shakes, one each.
  std::vector<Shake> list;
  std::string add_str;
};

/// The requests of the money tree.
class CashCowProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// One shake, or ten. The reply plays the coins' sound wherever the player is; its coins and result are the page's.
  void get(bool ten, std::function<void(const Shaken&)> shaken);
};

}  // namespace tripod
