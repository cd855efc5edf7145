#include "features/battle/earlier_battle_tests.h"
#include "features/battle_v2/callback_battle_window.h"

namespace tripod {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Callback, EarlierBattle, CallbackBattleWindow);

using CallbackBattle = EarlierBattleTest<CallbackBattleWindow>;

TEST_F(CallbackBattle, ALivingArmyComesForwardBeforeTheFight) {
  combat::HeroEntry fallen = hero(1000);
  fallen.attribute_list = fallen.basic_list;
  fallen.attribute_list->set(combat::kHealth, 0);
  fight().baseInfo.def.square[0] = {fallen};
  open();
  EXPECT_EQ(game.find("pnl_army_top_2").position(), Vec2(0, 580));
  EXPECT_EQ(field().team(combat::Camp::kDefender).front().pos, 2);
}

TEST_F(CallbackBattle, AStratagemHoldsTheHeroesTurnsWhileItPlays) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  fight().baseInfo.att.role_skill = {flood(20, 1)};
  open();
  untilEnergy(1);
  game.tap("pnl_skill_bottom/skill_1");
  game.until("the flood", [&] { return field().team(combat::Camp::kAttacker).power_v == 0; });
  const double before = health(0);
  game.until("its hits", [&] { return health(1) < 4100; });
  EXPECT_EQ(health(0), before);
}

}  // namespace
}  // namespace tripod
