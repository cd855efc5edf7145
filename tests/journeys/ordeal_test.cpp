/*
 * Checks that three shards deal out ten seeds exactly as an unsplit run lists them; the multiset
 * would keep a seed dealt twice.
 */
#include "journeys/ordeal.h"

namespace tripod {
namespace {

TEST(TrialSeeds, TheShardsOfATestShareItsSeedsOut) {
  constexpr int kShards = 3;
  std::multiset<int> shared;
  for (int shard = 0; shard < kShards; ++shard) {
    for (const int seed : trialSeeds(10, shard, kShards)) shared.insert(seed);
  }
  const std::vector<int> all = trialSeeds(10);
  EXPECT_EQ(std::vector<int>(shared.begin(), shared.end()), all) << "each seed once";
}

}  // namespace
}  // namespace tripod
