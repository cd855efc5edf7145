/*
 * Fights the rows of the campaign tables with characters built for the purpose, to check that
 * experience and difficulty keep pace. `sideOf` creates a character, lets a callback shape it and
 * turns it into a combat side, which `wins` sets against the army of a stage. One random source
 * with a fixed seed serves all the fights of a test, so adding or reordering fights changes the
 * draws of those that follow.
 */
#include "combat/fight.h"
#include "combat/lineup.h"
#include "data/map_rows.h"
#include "data/tables.h"
#include "realm/army.h"
#include "realm/newcomer.h"
#include "realm/stage_army.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class CampaignBalanceTest : public RealmTest {
 protected:
  // The pointer is used after the callback has ended, so the tables must outlive it.
  CampaignBalanceTest() {
    realm.editWorld([this](World& world) { tables = &world.tables(); });
  }

  /// The side of a new character with that lord, after `build`.
  combat::Side sideOf(int lord, const std::function<void(const Character&)>& build) {
    combat::Side side;
    realm.editWorld([&](World& world) {
      // The guid counts on from 90001, so no two calls in a test build on the same character.
      const Character character(world, ++guid_);
      createCharacter(character, "试", lord);
      build(character);
      side = combat::sideOf(*character.player());
    });
    return side;
  }
  combat::Side loneLord(int lord, int level) {
    return sideOf(lord, [&](const Character& character) { character.lord().set("level", level); });
  }
  combat::Side army(int level, int grade, int seed) {
    // The remainder keeps the lord within 1 to kLordCount: with four lords, seed 9 gives lord 2.
    return sideOf(1 + seed % kLordCount, [&](const Character& character) {
      raiseArmy(character, {.level = level, .grade = grade, .seed = static_cast<std::uint64_t>(seed)});
    });
  }
  bool wins(const combat::Side& side, const MapRow& stage) {
    const combat::Rules rules{1.5, 0.5, combat::drawsFrom(random_)};
    return combat::fightToTheEnd({side, stageArmy(*tables, stage, kSoldiersPerLevel)}, *tables, rules, kRounds)
        .attackerWon();
  }

  const Tables* tables = nullptr;

 private:
  static constexpr int kSoldiersPerLevel = 5;
  /// A campaign fight has no limit of rounds; this many only keeps the test finite.
  static constexpr int kRounds = 100;

  Guid guid_ = 90'000;
  Random random_{7};
};

TEST_F(CampaignBalanceTest, WinningEachStageOnceGivesTheLevelOfTheNext) {
  realm.editCharacter([this](const Character& character) {
    // The level is checked before the stage's experience is added, so each row must leave the
    // character exactly at the level of the next. A mismatch ends the loop, as the later rows
    // build on it.
    for (const MapRow& stage : tables->BasicMaps) {
      ASSERT_EQ(character.level(), stage.level) << stage.name;
      character.addExp(character.lord(), stage.exp);
    }
  });
}

TEST_F(CampaignBalanceTest, EveryLordAloneWinsTheFirstChapterButNotTheSecond) {
  for (int lord = 1; lord <= kLordCount; ++lord) {
    for (const MapRow* stage : tables->BasicMapInfo.getListByGroupID(1)) {
      EXPECT_TRUE(wins(loneLord(lord, stage->level), *stage)) << stage->name << " with lord " << lord;
    }
    // One lost stage is enough to stop a lone lord, so only the last of this list is fought, at
    // the stage's own level.
    const MapRow& boss = *tables->BasicMapInfo.getListByGroupIDNoType3(2).back();
    EXPECT_FALSE(wins(loneLord(lord, boss.level), boss));
  }
}

TEST_F(CampaignBalanceTest, AnArmyOfTheMiddleGradeGoesThroughAndOneLeftBehindDoesNot) {
  for (const MapRow& stage : tables->BasicMaps) {
    EXPECT_TRUE(wins(army(stage.level, 3, stage.id), stage)) << stage.name;
    // Left behind means two thirds of the level, rounded down, and one grade less: a stage of
    // level 20 meets an army of level 13 and grade 2.
    if (stage.type == StageType::kSecondBoss && stage.group_id > 3) {
      EXPECT_FALSE(wins(army(stage.level * 2 / 3, 2, stage.id), stage)) << stage.name;
    }
  }
}

}  // namespace
}  // namespace tripod::realm
