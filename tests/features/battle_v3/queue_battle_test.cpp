#include "features/battle/earlier_fixture.h"
#include "features/battle_v3/queue_battle_window.h"

namespace tripod {
namespace {

using QueueBattle = EarlierBattleTest<QueueBattleWindow>;

TEST_F(QueueBattle, FightsAStandInStageToTheReportOfTheSameFightWithoutAScreen) {
  fightAStandInStage();
}

TEST_F(QueueBattle, ReplaysARecordInItsOwnFormToItsHealthAndWinner) {
  replayAnOlderRecord();
}

TEST_F(QueueBattle, ReplaysAStandInsFightStoredByItsRules) {
  replayAStandInRecord();
}

TEST_F(QueueBattle, CastsByHandAndByAuto) {
  castByHandAndByAuto();
}

TEST_F(QueueBattle, SkipsOnceAndStopsThere) {
  skip();
}

TEST_F(QueueBattle, AStratagemWithoutTargetsHoldsNothing) {
  castAStratagemWithoutTargets();
}

TEST_F(QueueBattle, EveryHeroStartsWhole) {
  combat::HeroEntry wounded = hero(1000);
  wounded.attribute_list = wounded.basic_list;
  wounded.attribute_list->set(combat::kHealth, 0);
  fight().baseInfo.def.square[0] = {wounded};
  open();
  EXPECT_EQ(health(1), 1000);
}

}  // namespace
}  // namespace tripod
