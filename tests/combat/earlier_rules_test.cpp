/*
 * Checks the turn and damage rules of the two earlier screens, mostly on a fight of one against
 * one. A test changes `sides` first, because begin() sets up the field and its stepper, and
 * afterwards alters the heroes in place. Turns run in two halves: windUp() steps to an action and
 * applies its start, and strike() computes the hits and lands them, so that a test can interfere
 * in between. The last test instead runs whole fights and replays their records on a fresh field.
 */
#include "base/random.h"
#include "combat/combat_fixture.h"
#include "combat/earlier_skills.h"
#include "combat/fight.h"

namespace tripod::combat {
namespace {

using Next = Stepper::Next;
using testing::IsEmpty;

/// A striker (hero 0) against a guard (hero 1) under the earlier screens' rules; the guard is the faster.
class EarlierRules : public CombatTest {
 protected:
  // start() comes first because the two later steps work on `*field`.
  void begin(RuleSet ruleSet = RuleSet::kCallbackScreen) {
    start();
    prepareEarlierFight(ruleSet, *field);
    earlier = makeStepper(ruleSet, *field, rules);
  }

  /// Runs up to the strike of hero `index`'s next turn, its start applied.
  RoundObject windUp(int index) {
    // Turns of other heroes are played in full on the way, so their damage and ticks already count
    // when this returns. A clash that ends first throws instead of looping for ever.
    for (;;) {
      RoundObject turn;
      Next next = begun_ ? Next::kTurn : Next::kColumn;
      begun_ = true;
      while (next == Next::kColumn || next == Next::kTurn) {
        next = next == Next::kColumn ? earlier->startingCompute() : earlier->juqi(turn);
      }
      if (next != Next::kAction) throw std::logic_error("the clash is over");
      field->beginRound(turn);
      field->applyEarlierTurnStart(turn);
      if (turn.a_index == index) return turn;
      strike(turn);
    }
  }

  Next strike(RoundObject& turn) {
    const Next next = earlier->combatHurtCompute(turn);
    // After another step, such as kTurn for a stunned hero, there is nothing to land. The `false`
    // makes applyEarlierHit() subtract the damage from the present health instead of taking over
    // the health in the entry.
    if (next == Next::kHits) {
      for (std::size_t i = 0; i < turn.targets().size(); ++i) field->applyEarlierHit(turn, i, false);
    }
    return next;
  }

  RoundObject playTurnOf(int index) {
    RoundObject turn = windUp(index);
    strike(turn);
    return turn;
  }

  TargetEntry useOn(const SkillEntry& skill, int target) {
    // The skill is used outside a turn. Its entry tells what the hit would do while the health
    // stays as it was, so the cases do not wear the target down; ticks are put on the hero at
    // once.
    RoundObject object{.a_index = 0};
    const SkillUser user{hero(0), 1, field->team(Camp::kAttacker), field->team(Camp::kDefender)};
    earlier_skill_use(object, skill, user, rules.draw);
    EXPECT_EQ(object.targets().size(), 1);
    EXPECT_EQ(object.targets()[0].d_index, target);
    return object.targets()[0];
  }

  std::unique_ptr<Stepper> earlier;

 private:
  bool begun_ = false;
};

TEST_F(EarlierRules, SkillsPoolTheirQuotientAndLeaveTicksForLater) {
  // Infantry against archers: a plain attack gains by it, no skill does.
  sides.att.square[0][0].soldier_id = 1;
  sides.def.square[0][0].soldier_id = 3;
  begin();
  struct Case {
    SkillEntry skill;
    int target;
    std::optional<double> hurt, dotHurt, add_hp, hp;
    std::optional<int> dotRound, continueh_hp_round;
  };
  // Shares are cut to whole numbers: type 2 gives 400² / (400 + 200 + 300) = 177.8, of which 10 %
  // is 17.8 and so 17. Types 3 and 6 take 10 % of the target's 2000 health, type 11 takes 50 % of
  // the plain 180. A heal may report more than the full 1000, as the 1010 does.
  const Case cases[] = {
      // 10 % of 500² / (500 + 200 + 50); two quotients with a flat bonus would give 34 + 5.
      {skillOf(1, "10", "5"), 1, 33, {}, {}, 1967},
      {skillOf(2, "10", "5"), 1, 17, {}, {}, 1983},
      {skillOf(3, "10", "5"), 1, 200, {}, {}, 1800},
      // The tick lands at the target's turns; turns from the second effect, or the third where it is levelled.
      {skillOf(4, "10", "3"), 1, {}, 33, {}, 2000, 2},
      {skillOf(6, "10", "3 1", "2"), 1, {}, 200, {}, 2000, 1},
      {skillOf(7, "10", "3"), 0, {}, {}, 10, 1010},
      {skillOf(10, "10", "3"), 0, {}, {}, 100, 1000, {}, 2},
      {skillOf(11, "10", "2", "50"), 1, 90, {}, {}, 1910},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill.type);
    const TargetEntry entry = useOn(c.skill, c.target);
    EXPECT_EQ(entry.hurt, c.hurt);
    EXPECT_EQ(entry.dotHurt, c.dotHurt);
    EXPECT_EQ(entry.add_hp, c.add_hp);
    EXPECT_EQ(entry.hp, c.hp);
    EXPECT_EQ(entry.dotRound, c.dotRound);
    EXPECT_EQ(entry.continueh_hp_round, c.continueh_hp_round);
  }
  // Type 6 was the last to set a tick and its two turns stand, one more than its entry showed.
  EXPECT_EQ(hero(1).dotRound, 2);
  EXPECT_EQ(hero(1).hp, 2000);
  // The plain attack does take the counter factor: 180 × 1.15 = 207.
  EXPECT_EQ(playTurnOf(0).targets()[0].hurt, 207);
}

TEST_F(EarlierRules, TheStrikeDrawsAgainAndSilenceIsCountedAtStrikes) {
  SkillEntry skill = skillOf(1, "10", "0");
  skill.odds = 50;
  sides.att.square[0][0].active_skill_list = {skill};
  begin();
  // The turn announces the skill, the strike misses its draw and attacks plainly.
  draws = {10, 60};
  RoundObject turn = playTurnOf(0);
  // 10 is within the odds of 50 when the turn is made up, 60 is not when the strike draws again.
  // The turn keeps its skill_id although the damage is the plain 300² / 500 = 180.
  EXPECT_EQ(turn.skill_id, 7);
  EXPECT_EQ(turn.targets()[0].hurt, 180);

  // The stunned turn uses up the stun but none of the silence, whose two turns are counted down by
  // the two strikes that follow.
  hero(0).chenmoRound = 2;
  hero(0).controlRound = 1;
  turn = playTurnOf(0);
  EXPECT_EQ(turn.controlRound, 1);
  EXPECT_EQ(hero(0).chenmoRound, 2);
  for (const int left : {1, 0}) {
    turn = playTurnOf(0);
    EXPECT_TRUE(turn.chenmoRound);
    EXPECT_FALSE(turn.skill_id);
    EXPECT_EQ(hero(0).chenmoRound, left);
  }
  EXPECT_FALSE(playTurnOf(0).chenmoRound);
}

TEST_F(EarlierRules, ATickPastTheLastHealthLeavesTheHeroNoActionAndOneThatEndsAtItAFruitlessStrike) {
  for (const RuleSet ruleSet : {RuleSet::kCallbackScreen, RuleSet::kQueueScreen}) {
    for (const double left : {1.0, 0.0, -1.0}) {
      begin(ruleSet);
      // The guard acts first, still whole.
      hero(1).dotRound = 2;
      // The tick is sized to leave exactly `left`: for −1 it takes 2001 from 2000. At zero the
      // turn still gets a round, below zero it gets none, and the health stays negative instead of
      // being raised to zero.
      hero(1).dotHurt = hero(1).max_hp - left;
      RoundObject turn = windUp(1);
      EXPECT_EQ(turn.round.has_value(), left >= 0) << "left " << left;
      EXPECT_EQ(hero(1).hp, left);
      if (left == 0) {
        // At exactly zero the turn goes on to a strike, but that finds no target and passes to the
        // next turn.
        EXPECT_EQ(strike(turn), Next::kTurn);
        EXPECT_THAT(turn.targets(), IsEmpty());
        EXPECT_EQ(hero(0).hp, hero(0).max_hp);
      }
    }
  }
}

TEST_F(EarlierRules, TheEarlierScreensCountCoolDownsOnBelowZero) {
  struct Case {
    RuleSet ruleSet;
    std::optional<int> at;
    std::vector<int> afterEachRound;
  };
  // The earlier screens go on to −1 and −2, the current rules stop at 0. A missing count reads 0
  // after the first round under both rule sets tried. The smallest int has to stay where it is,
  // since taking one from it would overflow.
  for (const auto& [ruleSet, at, afterEachRound] : {
           Case{RuleSet::kCallbackScreen, std::nullopt, {0, -1, -2}},
           Case{RuleSet::kQueueScreen, 2, {1, 0, -1}},
           Case{RuleSet::kCurrent, std::nullopt, {0, 0, 0}},
           Case{RuleSet::kCurrent, 2, {1, 0, 0}},
           Case{RuleSet::kCallbackScreen, std::numeric_limits<int>::min(), {std::numeric_limits<int>::min()}},
       }) {
    sides.att.role_skill = {{.skill = {.id = 13}, .energy = 1, .round = 2, .cold_down = at}};
    begin(ruleSet);
    const StratagemEntry& stratagem = field->team(Camp::kAttacker).role_skill[0];
    for (int round = 1; round <= std::ssize(afterEachRound); ++round) {
      field->beginRound({.combat_round = round});
      EXPECT_EQ(stratagem.cold_down, afterEachRound[round - 1]) << "round " << round;
    }
  }
}

TEST_F(EarlierRules, AStunDuringTheWindUpCostsTheStrikeAndLifestealHealsAtOnce) {
  sides.att.square[0][0].basic_list.set(kLifesteal, 10);
  sides.def.square[0][0].basic_list.set(kDodge, 99);
  begin();
  RoundObject turn = windUp(0);
  // The stun arrives after the start of the turn was applied, so it is the strike that notices it:
  // no hit, the stun counted down to 0, and no power for the team.
  hero(0).controlRound = 1;
  EXPECT_EQ(strike(turn), Next::kTurn);
  EXPECT_EQ(hero(0).controlRound, 0);
  EXPECT_EQ(field->team(Camp::kAttacker).power_v, 0);

  turn = windUp(0);
  // Set after the wind-up so that the guard's own turn does not blur the sum. The 180 lands in
  // spite of the dodge of 99, and 10 % of it, 18, lifts 500 to 518.
  hero(0).hp = 500;
  strike(turn);
  EXPECT_EQ(turn.targets()[0].hurt, 180);
  EXPECT_EQ(hero(0).hp, 518);
  EXPECT_FALSE(turn.add_hp);
  EXPECT_EQ(field->team(Camp::kAttacker).power_v, 1);
}

TEST_F(EarlierRules, ARecordedHitSetsItsHealthAndAComputedOneKeepsWhatLandedSince) {
  begin();
  const RoundObject hit{.a_index = 1, .round = std::vector<TargetEntry>{{.d_index = 0, .hurt = 10, .hp = 50}}};
  hero(0).hp = 700;
  // Without the flag the hit takes 10 from the present 700 and ignores its recorded 50; with the
  // flag the 50 is set, whatever the hero had.
  field->applyEarlierHit(hit, 0, false);
  EXPECT_EQ(hero(0).hp, 690);
  field->applyEarlierHit(hit, 0, true);
  EXPECT_EQ(hero(0).hp, 50);
  const RoundObject high{.a_index = 1, .round = std::vector<TargetEntry>{{.d_index = 0, .hurt = 0, .hp = 5000}}};
  // A recorded health above the maximum is cut down to it.
  field->applyEarlierHit(high, 0, true);
  EXPECT_EQ(hero(0).hp, 1000);

  // The heal comes first and is lost at the full 1000; then 950 and 80 are taken, which gives −30.
  // Healing after the losses would give 0.
  field->applyEarlierTurnStart({.a_index = 0, .dotHurt = 950, .add_hp = 30, .dec_hp = 80});
  EXPECT_EQ(hero(0).hp, -30);
}

TEST_F(EarlierRules, EachScreenBeginsItsOwnWayAndItsRecordReplaysToTheSameHealth) {
  HeroEntry fallen = striker();
  fallen.attribute_list = fallen.basic_list;
  // basic_list keeps the full health while attribute_list says 0, and the screens differ in which
  // of the two a hero starts from.
  fallen.attribute_list->set(kHealth, 0);
  sides.att.square = {{{{fallen}, {striker(), striker()}, {}}}};
  SkillEntry tick = skillOf(4, "40", "2");
  SkillEntry mend = skillOf(9, "30", "2");
  tick.odds = mend.odds = 30;
  sides.def.square = {{{{guard(), guard()}, {guard()}, {}}}};
  sides.def.square[0][0].active_skill_list = sides.att.square[1][0].active_skill_list = {tick, mend};

  for (const RuleSet ruleSet : {RuleSet::kCallbackScreen, RuleSet::kQueueScreen}) {
    SCOPED_TRACE(static_cast<int>(ruleSet));
    Random random(3);
    const Fight fight = fightToTheEnd(sides, tables, {1.5, 0.5, drawsFrom(random)}, kRoundLimit, ruleSet);
    const auto& first = fight.retval.combat->front().round_arr;
    // In an empty clash the fallen hero would seem passed over without anything being tested.
    ASSERT_THAT(first, testing::Not(IsEmpty()));
    // The fallen hero is passed over by the one screen and fights whole for the other.
    const bool fallenActs = std::ranges::any_of(first, [](const RoundObject& turn) { return turn.a_index == 0; });
    EXPECT_EQ(fallenActs, ruleSet == RuleSet::kQueueScreen);

    BaseInfo numbered = fight.retval.baseInfo;
    // The replay has no stepper and no draws. It lives on the recorded turns alone, so a number
    // lost from the record shows up as a different report.
    Battlefield replay(numbered, tables);
    prepareEarlierFight(ruleSet, replay);
    for (const Clash& clash : *fight.retval.combat) {
      // The first clash starts with the front armies in place; the later ones follow a rotation,
      // which also changes the order of the report.
      if (&clash != &fight.retval.combat->front()) {
        replay.team(Camp::kAttacker).rotate();
        replay.team(Camp::kDefender).rotate();
      }
      for (const RoundObject& turn : clash.round_arr) {
        replay.applyEarlierTurnStart(turn);
        for (std::size_t i = 0; i < turn.targets().size(); ++i) replay.applyEarlierHit(turn, i, true);
      }
    }
    EXPECT_EQ(replay.healthReport(), fight.healthReport);
  }
}

}  // namespace
}  // namespace tripod::combat
