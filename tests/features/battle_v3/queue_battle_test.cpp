#include "features/battle/earlier_battle_tests.h"
#include "features/battle_v3/queue_battle_window.h"

namespace tripod {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Queue, EarlierBattle, QueueBattleWindow);

using QueueBattle = EarlierBattleTest<QueueBattleWindow>;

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
