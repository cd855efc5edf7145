/*
 * Runs the shared battle suite against CallbackBattleWindow and adds cases for stratagems, replays
 * and the skip. A test first edits the fight's data or the record to be replayed, then calls
 * open(), and from there drives the screen by taps and by waiting on conditions. The checks set
 * what is drawn against the state behind it in field() and health(). Small helpers walk the node
 * tree to gather held armatures, the figures and numbers on the heroes, and the pictures in view.
 */
#include <set>

#include "engine/armature.h"
#include "engine/stage.h"
#include "features/battle/earlier_battle_tests.h"
#include "features/battle_v2/callback_battle_window.h"

namespace tripod {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Callback, EarlierBattle, CallbackBattleWindow);

using CallbackBattle = EarlierBattleTest<CallbackBattleWindow>;

TEST_F(CallbackBattle, ALivingArmyComesForwardBeforeTheFight) {
  combat::HeroEntry fallen = hero(1000);
  // attribute_list starts as a copy of basic_list, so only its health differs: the hero arrives at
  // the battle already fallen.
  fallen.attribute_list = fallen.basic_list;
  fallen.attribute_list->set(combat::kHealth, 0);
  fight().baseInfo.def.square[0] = {fallen};
  open();
  EXPECT_EQ(game.find("pnl_army_top_2").position(), Vec2(0, 580));
  // With the hero of square[0] dead on arrival, the front of the defending team is the one at pos
  // 2 before a blow is struck.
  EXPECT_EQ(field().team(combat::Camp::kDefender).front().pos, 2);
}

TEST_F(CallbackBattle, AStratagemHoldsTheHeroesTurnsWhileItPlays) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  fight().baseInfo.att.role_skill = {flood(20, 1)};
  open();
  untilEnergy(1);
  game.tap("pnl_skill_bottom/skill_1");
  // The drop of power_v to 0 shows that the tap was accepted; the hits come later, which leaves a
  // stretch of play to watch.
  game.until("the flood", [&] { return field().team(combat::Camp::kAttacker).power_v == 0; });
  // If the heroes' turns went on beneath the stratagem, a blow could lower health(0) before the
  // flood brings health(1) under 4100.
  const double before = health(0);
  game.until("its hits", [&] { return health(1) < 4100; });
  EXPECT_EQ(health(0), before);
}

TEST_F(CallbackBattle, APressWhileAnotherStratagemPlaysIsRefused) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  // A cool-down is found by the stratagem's id, so the second one has its own.
  combat::StratagemEntry second = flood(20, 1);
  second.skill.id = game.tables().BasicMice[14].id;
  fight().baseInfo.att.role_skill = {flood(20, 1), second};
  open();
  // Energy for both stratagems is gathered first, so a lack of it cannot be what refuses the
  // second press.
  untilEnergy(2);
  const auto& attacker = field().team(combat::Camp::kAttacker);
  const int before = attacker.power_v;
  game.tap("pnl_skill_bottom/skill_1");
  game.until("the first flood", [&] { return attacker.power_v < before; });
  game.tap("pnl_skill_bottom/skill_2");
  game.until("its hits", [&] { return game.find("skill_1/pnl_coldown").isVisible(); });
  // The further wait gives a press that was put off rather than refused the time to start a
  // cool-down, which the last check would then find.
  game.wait(3);
  EXPECT_GT(attacker.role_skill[0].cold_down, 0);
  EXPECT_LE(attacker.role_skill[1].cold_down, 0);
}

TEST_F(CallbackBattle, AReplayLeavesTheAutoBoxAsItWasAndDisablesIt) {
  combat::numberHeroes(fight().baseInfo);
  // headless fights the battle out, and its retval becomes the record to replay. The heroes are
  // numbered beforehand, in the same baseInfo that the window opens with.
  params.result.retval = headless(fight().baseInfo, 5).retval;
  open();
  const auto& box = dynamic_cast<CheckBox&>(game.find("btn_auto"));
  EXPECT_FALSE(box.isEnabled());
  EXPECT_FALSE(box.isSelected());
}

TEST_F(CallbackBattle, WithoutAParentTheCampaignIsShownAgain) {
  params.parent.clear();
  combat::numberHeroes(fight().baseInfo);
  // A record of a single blow: hero 0 strikes hero 1 for 10, from 150 down to 140. The replay is
  // therefore short and soon reaches btn_close.
  fight().combat = {{{{.a_index = 0, .combat_round = 1, .round = {{{.d_index = 1, .hurt = 10, .hp = 140}}}}}}};
  open();
  game.until("btn_close");
  game.tap("btn_close");
  EXPECT_EQ(game.window(), kAdventure);
  EXPECT_TRUE(game.get<Caller<kAdventure>>().params.is<BackParams>());
}

// Goes through the subtree depth first, the node itself included. The pointers gathered belong to
// the tree and are good only as long as its nodes live.
void collectPaused(const Node& node, std::vector<const Armature*>& paused) {
  if (const auto* armature = dynamic_cast<const Armature*>(&node); armature && armature->paused()) {
    paused.push_back(armature);
  }
  for (const auto& child : node.children()) collectPaused(*child, paused);
}

/// What plays on the heroes, and whether it is held.
std::vector<std::pair<std::string, bool>> onTheHeroes(Game& game) {
  std::vector<std::pair<std::string, bool>> shown;
  for (const char* hero : {"hero_0", "hero_1"}) {
    for (Widget* holder : game.findAll(hero)) {
      std::vector<const Armature*> all;
      // Figures are sought among the direct children only, while the dec_hp numbers are found by
      // their path under the hero.
      for (const auto& child : holder->children()) {
        if (const auto* figure = dynamic_cast<const Armature*>(child.get())) all.push_back(figure);
      }
      for (Widget* number : game.findAll(std::string(hero) + "/dec_hp")) {
        all.push_back(dynamic_cast<const Armature*>(number));
      }
      for (const Armature* each : all)
        shown.emplace_back(each->name().empty() ? "figure" : each->name(), each->paused());
    }
  }
  return shown;
}

TEST_F(CallbackBattle, AStratagemHoldsTheFiguresAndNumbersOfTheActionItInterrupts) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  // The stratagem is the defender's and plays without a tap, so the test only has to wait for its
  // effect to appear over a hero's action.
  fight().baseInfo.def.role_skill = {flood(1, 1)};
  open();
  const std::string effect = "pnl_skill_effect/" + game.tables().BasicMice[13].combat_effect;
  std::set<std::pair<std::string, bool>> during;
  game.until(effect);
  for (const auto& each : onTheHeroes(game)) during.insert(each);
  EXPECT_TRUE(during.contains({"figure", true}));
  EXPECT_TRUE(during.contains({"dec_hp", true}));
  const auto& defender = field().team(combat::Camp::kDefender);
  game.until("the stratagem's end and the action going on", [&] {
    const auto shown = onTheHeroes(game);
    // The cool-down, the vanished effect and the absence of any held entry must be seen in one and
    // the same check, so removing the effect without releasing the figures is not enough.
    return defender.role_skill[0].cold_down > 0 && !game.isVisible(effect) &&
           std::ranges::none_of(shown, [](const auto& each) { return each.second; });
  });
}

// An invisible widget adds no picture, yet its children are still visited and judged by their own
// visibility.
void collectPictures(const Node& node, std::vector<std::string>& pictures) {
  if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isVisible()) {
    pictures.push_back(widget->image());
  }
  for (const auto& child : node.children()) collectPictures(*child, pictures);
}

TEST_F(CallbackBattle, OnlyThePlayersEmptyStratagemSlotsOfferAStratagem) {
  open();
  for (const char* side : {"pnl_skill_top", "pnl_skill_bottom"}) {
    std::vector<std::string> pictures;
    collectPictures(game.find(side), pictures);
    // Turning one side into a std::string compares the texts; two plain character pointers would
    // be compared by address.
    EXPECT_EQ(std::ranges::count(pictures, "combat_no_stratagem.png"), side == std::string("pnl_skill_top") ? 0 : 3)
        << side;
  }
}

TEST_F(CallbackBattle, ASkipDuringAReviewFreezesTheBlowThatWasLanding) {
  params.look = BattleLook{"阿斗", 12, 46, "孟德", 30, 9999, 1};
  combat::numberHeroes(fight().baseInfo);
  // The record would take hero 1 from 150 to 140 and then to 130. The skip falls after the first
  // blow, so a health that stays at 140 shows that the second never landed.
  fight().combat = {{{{.a_index = 0, .combat_round = 1, .round = {{{.d_index = 1, .hurt = 10, .hp = 140}}}},
                      {.a_index = 0, .combat_round = 1, .round = {{{.d_index = 1, .hurt = 10, .hp = 130}}}}}}};
  open();
  game.until("the first blow", [&] { return health(1) < 150; });
  game.tap("btn_skip");
  game.until("pnl_review");
  // Anything still running would move on or vanish during this wait, so what is found afterwards
  // is truly held.
  game.wait(2);
  std::vector<const Armature*> paused;
  collectPaused(game.client().stage().root(), paused);
  EXPECT_FALSE(paused.empty());
  EXPECT_EQ(health(1), 140);
  // The actor, the target's recoil and the number over it stand where they were, as the hits do.
  const auto shown = onTheHeroes(game);
  EXPECT_NE(std::ranges::find(shown, std::pair<std::string, bool>{"dec_hp", true}), shown.end());
  EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& each) { return each.first == "figure" && !each.second; }));
}

}  // namespace
}  // namespace tripod
