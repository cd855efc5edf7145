/*
 * Runs the shared battle suite against QueueBattleWindow and adds cases on wounded, stunned and
 * fallen heroes. Apart from the first, these start from a record, either fought out by headless
 * and then edited or written by hand, which must be in place before open(). Whether two actions
 * overlap or follow one another is read from the numbers that are on the screen at the same
 * moment.
 */
#include "features/battle/earlier_battle_tests.h"
#include "features/battle_v3/queue_battle_window.h"

#include <algorithm>
#include <set>

namespace tripod {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Queue, EarlierBattle, QueueBattleWindow);

using QueueBattle = EarlierBattleTest<QueueBattleWindow>;

TEST_F(QueueBattle, EveryHeroStartsWhole) {
  combat::HeroEntry wounded = hero(1000);
  wounded.attribute_list = wounded.basic_list;
  // attribute_list says 0 while basic_list still says 1000, and the window is expected to start
  // from the latter.
  wounded.attribute_list->set(combat::kHealth, 0);
  fight().baseInfo.def.square[0] = {wounded};
  open();
  EXPECT_EQ(health(1), 1000);
}

/// Numbers of the given texts on the screen at once.
bool shownTogether(Game& game, const std::set<std::string>& wanted) {
  std::set<std::string> shown;
  for (const Widget* number : game.findAll("lbl_number")) {
    if (wanted.contains(number->text())) shown.insert(number->text());
  }
  // Other numbers are passed over and equal texts count once, so this holds only when each wanted
  // text is up in this very check.
  return shown == wanted;
}

TEST_F(QueueBattle, AStunnedOrFallenActorBeginsNoRound) {
  combat::numberHeroes(fight().baseInfo);
  const combat::BattleRetval recorded = headless(fight().baseInfo, 5).retval;
  for (const bool stunned : {true, false}) {
    // Each pass begins with the untouched record, because the edits below cut and change its turns
    // in place.
    params.result.retval = recorded;
    std::vector<combat::RoundObject>& turns = params.result.retval->combat->front().round_arr;
    params.result.retval->combat->resize(1);
    // The record ends with the first turn of round 2, in which its hero strikes nothing.
    const auto second = std::ranges::find(turns, 2, [](const combat::RoundObject& turn) { return turn.combat_round; });
    ASSERT_NE(second, turns.end());
    turns.erase(second + 1, turns.end());
    combat::RoundObject& last = turns.back();
    last.skill_id.reset();
    if (stunned) {
      last.controlRound = 1;
      last.round = std::vector<combat::TargetEntry>();
    } else {
      // A tick of a million is far beyond the hero's health, so it falls before it can act.
      last.dotHurt = 1e6;
      last.round.reset();
    }
    open();
    game.until("pnl_result");
    // The last turn belongs to round 2, but its hero never acts, so the label has to stay at round
    // 1.
    EXPECT_EQ(game.text("lbl_round"), "第1轮") << (stunned ? "stunned" : "fallen");
  }
}

TEST_F(QueueBattle, AStunnedHerosTurnGoesOnWithoutWaitingForItsNumbers) {
  combat::numberHeroes(fight().baseInfo);
  params.result.retval = headless(fight().baseInfo, 5).retval;
  std::vector<combat::RoundObject>& turns = params.result.retval->combat->front().round_arr;
  ASSERT_GE(turns.size(), 2U);
  turns[0].skill_id.reset();
  turns[0].controlRound = 1;
  // The first turn ticks for 7 and the second for 8. The two numbers can share the screen only if
  // the second turn starts while the first number is still rising.
  turns[0].dotHurt = 7;
  turns[0].round = std::vector<combat::TargetEntry>();
  turns[1].dotHurt = 8;
  open();
  game.until("both ticks", [&] { return shownTogether(game, {"-7", "-8"}); });
}

TEST_F(QueueBattle, TheArmiesWaitForAStunnedHerosNumbersBeforeTheyRotate) {
  combat::numberHeroes(fight().baseInfo);
  const combat::RoundObject stunned{
      .a_index = 0, .combat_round = 1, .round = std::vector<combat::TargetEntry>(), .dotHurt = 7, .controlRound = 1};
  const combat::RoundObject blow{.a_index = 0, .combat_round = 1, .round = {{{.d_index = 2, .hurt = 10, .hp = 140}}}};
  fight().combat = {{{stunned}}, {{blow}}};
  open();
  const auto& defender = field().team(combat::Camp::kDefender);
  game.until("the tick", [&] { return shownTogether(game, {"-7"}); });
  // The rotation draws the heroes anew, which would take a number still rising away with them.
  bool ticking = true;
  game.until("the rotation", [&] {
    if (defender.front().pos != 1) return true;
    // Each check before the rotation overwrites the flag, so in the end it tells whether -7 was
    // still up when pos was last seen at 1. Starting from true makes the test fail if the armies
    // rotate at once.
    ticking = shownTogether(game, {"-7"});
    return false;
  });
  EXPECT_FALSE(ticking);
}

}  // namespace
}  // namespace tripod
