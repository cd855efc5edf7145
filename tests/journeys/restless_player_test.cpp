// Seeded random play on a veteran account.

#include "journeys/ordeal.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_items.h"
#include "model/role_mice.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"

namespace tripod {
namespace {

constexpr int kShards = 8;
constexpr int kUsualTrials = 8;
constexpr int kMovesPerTrial = 600;

Vec2 anywhere(Random& random) {
  return {random.fraction() * kDesignSize.width, random.fraction() * kDesignSize.height};
}

void touchAWidget(Game& game, Random& random) {
  const std::vector<Widget*> widgets = reachableWidgets(game);
  if (widgets.empty()) return;
  const Vec2 centre = random.pick(widgets)->worldBox().center();
  const int touches = random.chance(0.1) ? 2 : 1;
  for (int i = 0; i < touches; ++i) game.touch(centre);
}

void makeAMove(Game& game, Random& random) {
  const int roll = random.between(1, 100);
  if (roll <= 75) {
    touchAWidget(game, random);
  } else if (roll <= 83) {
    game.touch(anywhere(random));
  } else if (roll <= 94) {
    const Vec2 from = anywhere(random);
    game.drag(from, anywhere(random));
  } else if (roll <= 95) {
    game.back();
  } else if (roll <= 96) {
    game.shake();
  } else {
    game.wait(3);
  }
  game.frames(random.between(0, 25));
}

/// In a fixed order, and without stacks that have run out.
std::multiset<std::string> listed(const Json& records) {
  std::multiset<std::string> lines;
  for (const Json& record : records.items()) {
    if (record["amount"].toInt(1) != 0) lines.insert(record.dump());
  }
  return lines;
}

std::map<std::string, std::multiset<std::string>> possessions(const Player& player) {
  const Role& role = player.role;
  return {
      {"currencies", {fmt::format("gold {} stone {} honour {} vip {}", role.gold, role.stone, role.honour, role.vip)}},
      {"heroes", listed(player.heros.toJson())},
      {"equipment", listed(player.equip.toJson())},
      {"mounts", listed(player.horse.toJson())},
      {"moves", listed(player.skills.toJson())},
      {"stratagems", listed(player.mice.toJson()["list"])},
      {"items", listed(player.items.toJson())},
      {"soldiers", listed(player.soldier.toJson())},
      {"lineup", {player.troops.toJson().dump()}}};
}

std::vector<std::string> onlyIn(const std::multiset<std::string>& these, const std::multiset<std::string>& those) {
  std::vector<std::string> difference;
  std::ranges::set_difference(these, those, std::back_inserter(difference));
  return difference;
}

void playRestlessly(int seed) {
  Random random(seed);
  Game game(Lord::kVeteran, {.realm = {.seed = static_cast<std::uint64_t>(seed)}});
  for (int move = 0; move < kMovesPerTrial; ++move) {
    if (isOnLoginRoad(game)) {
      game.restart();
      game.login();
    }
    // Now and then the network is slow, so that replies find other screens than those that asked.
    if (random.chance(0.03)) game.network().holdAll();
    if (random.chance(0.25)) game.network().release();
    makeAMove(game, random);
  }
  game.network().release();
  expectAWayHome(game, random);
  game.wait(5);

  const auto played = possessions(game.player());
  game.restart();
  game.login();
  for (const auto& [kind, loaded] : possessions(game.player())) {
    EXPECT_EQ(onlyIn(played.at(kind), loaded), onlyIn(loaded, played.at(kind))) << kind << ": played, then loaded";
  }
}

class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, EndsUpWithWhatANewLoginLoads) {
  for (const int seed : trialSeeds(kUsualTrials, GetParam(), kShards)) {
    const std::string trial = fmt::format("TRIPOD_SEED={} TRIPOD_TRIALS=1", seed);
    SCOPED_TRACE(trial);
    std::puts(trial.c_str());
    std::fflush(stdout);
    EXPECT_NO_THROW(playRestlessly(seed));
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, RestlessPlayer, testing::Range(0, kShards));

}  // namespace
}  // namespace tripod
