#pragma once

#include <deque>

#include "data/flag_string.h"
#include "data/units.h"

namespace tripod {

class Fields;
class Json;

/// The claims in one reward catalogue.
struct RewardRecord {
  int catalog = 0;
  FlagString status;
  /// The catalogue's own value; for the opening gift the time of the last claim.
  Seconds data = 0;
  Guid playerguid = 0;

  void fields(Fields& f);
};

struct Role;

/// The reward events and the spending that they count. Its fields are those of the reply of "reward.getInfo".
class RoleReward {
 public:
  explicit RoleReward(const Role& role) : role_(&role) {}

  /// Replaces everything; what the reply lacks becomes 0.
  void init(const Json& reply);
  /// Creates the record, with nothing claimed, when it is missing. The reference lasts until the next `init`.
  RewardRecord& getRewardByCatalog(int catalog);
  void addSpending(Amount ingots);
  void fields(Fields& f);

  std::deque<RewardRecord> data;
  /// Ingots spent: two running totals and today's.
  Amount xiaofei = 0;
  Amount xiaofei2 = 0;
  Amount xiaofei_daily = 0;
  /// Ingots bought.
  Amount charge_stone = 0;
  Amount charge_stone_new_realm = 0;

 private:
  const Role* role_;
};

}  // namespace tripod
