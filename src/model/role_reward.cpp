/*
 * Holds the reward claims by catalogue and the spending totals, and loads both from one reply.
 * Records are created on first request, so callers need not check for them.
 */
#include "model/role_reward.h"

#include <algorithm>

#include "data/fields.h"
#include "model/role.h"

namespace tripod {
namespace {

constexpr int kStatusFlags = 34;

}  // namespace

void RewardRecord::fields(Fields& f) {
  f("catalog", catalog)("status", status)("data", data)("playerguid", playerguid);
}

void RoleReward::fields(Fields& f) {
  // The records pass through a vector and are put back below, so one function serves both reading
  // and writing.
  std::vector<RewardRecord> list(data.begin(), data.end());
  f("list", list)("xiaofei", xiaofei)("xiaofei2", xiaofei2)("xiaofei_daily", xiaofei_daily);
  f("charge_stone", charge_stone)("charge_stone_new_realm", charge_stone_new_realm);
  data.assign(list.begin(), list.end());
}

void RoleReward::init(const Json& reply) {
  *this = RoleReward(*role_);
  updateRecord(*this, reply);
}

RewardRecord& RoleReward::getRewardByCatalog(int catalog) {
  const auto record = std::ranges::find(data, catalog, &RewardRecord::catalog);
  if (record != data.end()) return *record;
  // Appending to a deque leaves references to its other elements valid, which callers holding an
  // earlier record rely on.
  return data.emplace_back(RewardRecord{catalog, FlagString::zeros(kStatusFlags), 0, role_->guid});
}

void RoleReward::addSpending(Amount ingots) {
  xiaofei += ingots;
  xiaofei2 += ingots;
  xiaofei_daily += ingots;
}

}  // namespace tripod
