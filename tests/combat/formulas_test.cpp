/*
 * Checks the numbers behind a hit: the counter factor, the plain attack, and what the skill types
 * do in damage, healing, stuns and attribute changes. Tests set up `sides`, call start() to get
 * heroes built from them, and then call restrain() or plainHit() directly or go through use().
 * Where chance matters, a test fills `draws` with the exact rolls and can see whether they were
 * taken. In the effect strings of the skills the second number counts twice here: "100 25" means
 * 100 + 2 × 25 = 150.
 */
#include "combat/formulas.h"

#include "combat/combat_fixture.h"
#include "combat/skills.h"

// The striker's attack overcomes the guard's defence with 300² / 500 = 180, its might with 200² / 250 = 160 and its
// intellect with 100² / 400 = 25.
namespace tripod::combat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Formulas : public CombatTest {
 protected:
  // Damage dealt at once stays in the returned object, and the target's health does not change
  // here. Timed effects such as ticks, stuns and attribute changes are already on the heroes when
  // this returns.
  RoundObject use(const SkillEntry& skill) {
    RoundObject object;
    skill_use(object, skill, {hero(0), 1, field->team(Camp::kAttacker), field->team(Camp::kDefender)}, rules.draw);
    return object;
  }
};

TEST_F(Formulas, CounterFactorFollowsKindsBonusesAndReductions) {
  const struct {
    int attacker, defender;
    double factor;
  } cases[] = {{0, 1, 1},    {1, 0, 1.08}, {1, 1, 1.08}, {1, 2, 0.93}, {1, 3, 1.23},
               {2, 1, 1.15}, {2, 3, 0.85}, {3, 1, 0.81}, {3, 2, 1.11}};
  // Attribute 15 adds its 10 points when kind 1 attacks. On the defender 16 takes 2 from attackers
  // of kind 1, and 20 takes 4 from those of kind 3. So 1 against 2 is 0.85 + 0.10 − 0.02 = 0.93,
  // and 3 against 1 is 0.85 − 0.04 = 0.81.
  sides.att.square[0][0].basic_list.set(15, 10);
  sides.def.square[0][0].basic_list.set(16, 2);
  sides.def.square[0][0].basic_list.set(20, 4);
  for (const auto& each : cases) {
    sides.att.square[0][0].soldier_id = each.attacker;
    sides.def.square[0][0].soldier_id = each.defender;
    start();
    hero(0).changeAttribute({15, 50, 1});  // Timed changes do not reach the factor.
    EXPECT_NEAR(restrain(hero(0), hero(1)), each.factor, 1e-9) << each.attacker << " against " << each.defender;
  }
}

TEST_F(Formulas, PlainHitDrawsStrictlyAndSharesTheUnroundedDamage) {
  sides.att.square[0] = {heroWith({{kHealth, 1}, {kAttack, 301}, {kCritical, 20}, {kLifesteal, 10}})};
  sides.def.square[0] = {heroWith({{kHealth, 1}, {kDefence, 200}, {kDodge, 10}, {kBlock, 30}, {kReflect, 20}})};
  start();
  // Draws are taken for dodge, critical and block in that order, and a chance of 10 is met by 9
  // but not by 10. The shares come from the unrounded damage and are rounded up: 10 % of 180.84 is
  // 18.08 and gives 19, 20 % is 36.17 and gives 37, where the rounded 180 would give 18 and 36.
  const struct {
    std::deque<int> draws;
    std::array<double, 3> hurtStolenReflected;
  } cases[] = {
      {{9}, {0, 0, 0}},               // dodged
      {{10, 20, 30}, {180, 19, 37}},  // 301² / 501 = 180.84
      {{10, 19, 30}, {271, 28, 55}},  // critical
      {{10, 20, 29}, {90, 10, 19}},   // blocked
      {{10, 19, 29}, {135, 14, 28}},  // both
  };
  for (const auto& each : cases) {
    draws = each.draws;
    const PlainHit hit = plainHit(hero(0), hero(1), rules);
    EXPECT_EQ((std::array{hit.hurt, hit.lifesteal, hit.reflected}), each.hurtStolenReflected);
    // A dodge ends the hit after one draw, the other cases take three.
    EXPECT_EQ(hit.miss, each.draws.size() == 1);
    EXPECT_THAT(draws, IsEmpty());
  }
}

TEST_F(Formulas, ZeroDivisorsGiveZeroAndSkillsStillDealOne) {
  // Attack and defence are both 0, so the quotient a² / (a + d) becomes 0 / 0 and has to be
  // answered without dividing.
  sides.att.square[0] = sides.def.square[0] = {heroWith({{kHealth, 10}})};
  start();
  EXPECT_EQ(plainHit(hero(0), hero(1), rules).hurt, 0);
  EXPECT_EQ(use(skillOf(1, "100", "0")).targets()[0].hurt, 1);
  EXPECT_EQ(use(skillOf(11, "100", "1", "100")).targets()[0].controlRound, 1);
}

TEST_F(Formulas, DamageAtOnceAndOverTime) {
  // 340 × 150 % + 20 = 530; 205 × 150 % + 20 = 327.5, cut to 327; 10 % of 2000 + 20 = 220.
  const struct {
    int type;
    const char* percent;
    double hurt;
  } cases[] = {{1, "100 25", 530}, {2, "100 25", 327}, {3, "5 2.5", 220}};
  for (const auto& each : cases) {
    start();
    const TargetEntry hit = use(skillOf(each.type, each.percent, "10 5")).targets()[0];
    EXPECT_EQ(hit.hurt, each.hurt);
    EXPECT_EQ(hit.hp, 2000 - each.hurt);
    EXPECT_FALSE(hit.dotRound);

    // Types 4 to 6 deal the damage of types 1 to 3 as a tick. The entry counts one turn fewer than
    // the hero, 2 against 3, and no health is lost until the ticks land.
    const TargetEntry lasting = use(skillOf(each.type + 3, each.percent, "10 5", "3")).targets()[0];
    EXPECT_EQ(lasting.hurt, each.hurt);
    EXPECT_EQ(lasting.dotRound, 2);
    EXPECT_EQ(hero(1).dotRound, 3);
    EXPECT_EQ(hero(1).dotHurt, each.hurt);
    EXPECT_EQ(hero(1).hp, 2000);
  }
}

TEST_F(Formulas, SkillDamageTakesItsModifiersAndTheCounterFactor) {
  sides.att.square[0][0].soldier_id = 2;
  sides.def.square[0][0].soldier_id = 1;
  start();
  // The modifiers are summed before they multiply: 100 + 30 − 10 gives the 1.2. Unlike the counter
  // factor, they do follow timed changes.
  hero(0).changeAttribute({kMightSkillDamage, 30, 1});
  hero(1).changeAttribute({kMightSkillReduction, 10, 1});
  hero(1).changeAttribute({kIntellectSkillReduction, 50, 1});
  EXPECT_EQ(use(skillOf(1, "100", "0")).targets()[0].hurt, 469);       // 1.15 × 1.2 × 340
  EXPECT_EQ(use(skillOf(2, "100", "0")).targets()[0].hurt, 117);       // 1.15 × 0.5 × 205
  EXPECT_EQ(use(skillOf(3, "10", "0")).targets()[0].hurt, 200);        // no factor
  EXPECT_EQ(use(skillOf(11, "0", "1", "75")).targets()[0].hurt, 155);  // 1.15 × 0.75 × 180
}

TEST_F(Formulas, IntellectDamageDrainsFromEachTarget) {
  sides.def.square[0] = {guard(), guard()};
  start();
  SkillEntry drain = skillOf(2, "100 25", "10 5", "30");
  drain.sort = SkillTarget::kGroup;
  // The drain is rounded up for each target by itself: 30 % of about 327 is just over 98 and gives
  // 99. Rounding the sum of both would give 197 instead of 198.
  EXPECT_EQ(use(drain).add_hp, 2 * 99);
  EXPECT_FALSE(use(skillOf(2, "100", "0")).add_hp);
  EXPECT_FALSE(use(skillOf(1, "100", "0", "30")).add_hp);
}

TEST_F(Formulas, HealsAtOnceAndOverTime) {
  // Heals keep their fraction: 150 % of the intellect of 100 plus 20.5 is 170.5, and 10 % of 1000
  // health plus 20.5 is 120.5.
  const struct {
    int type;
    const char* percent;
    double heal;
  } cases[] = {{7, "100 25", 170.5}, {8, "5 2.5", 120.5}};
  for (const auto& each : cases) {
    start();
    const TargetEntry heal = use(skillOf(each.type, each.percent, "10.5 5")).targets()[0];
    EXPECT_EQ(heal.d_index, 0);
    EXPECT_EQ(heal.add_hp, each.heal);

    const TargetEntry lasting = use(skillOf(each.type + 2, each.percent, "10.5 5", "2")).targets()[0];
    EXPECT_EQ(lasting.add_hp, each.heal);
    EXPECT_EQ(lasting.continueh_hp_round, 1);
    EXPECT_EQ(hero(0).continueh_hp_round, 2);
    EXPECT_EQ(hero(0).continueh_hp, each.heal);
  }
}

TEST_F(Formulas, StunsAndSilencesLandUpToTheirChance) {
  // The first effect gives a chance of 30 + 2 × 5 = 40, which ends up a few points higher or lower
  // by type. The last landing draw itself still lands, and one more fails.
  const struct {
    int type;
    const char* percent;
    double hurt;
    int lastLandingDraw;
  } cases[] = {{11, "55 10", 135, 42}, {12, "55 10", 135, 37}, {13, "5 10", 500, 39}};
  for (const auto& each : cases) {
    for (const int beyond : {0, 1}) {
      start();
      // Two equal draws, one for the stun and one for the silence.
      draws.assign(2, each.lastLandingDraw + beyond);
      const TargetEntry stun = use(skillOf(each.type, "30 5", "2", each.percent)).targets()[0];
      const TargetEntry silence = use(skillOf(each.type + 3, "30 5", "2", each.percent)).targets()[0];
      const auto turns = beyond ? std::nullopt : std::optional(2);
      EXPECT_EQ(stun.hurt, each.hurt);
      EXPECT_EQ(silence.hurt, each.hurt);
      EXPECT_EQ(stun.controlRound, turns);
      EXPECT_EQ(silence.chenmoRound, turns);
      // Stuns and silences show the same count in the entry and on the hero, without the step of
      // one that ticks have.
      EXPECT_EQ(hero(1).controlRound, turns.value_or(0));
      EXPECT_EQ(hero(1).chenmoRound, turns.value_or(0));
    }
  }
}

TEST_F(Formulas, AKillingHitDrawsForNoStun) {
  start();
  // A draw of 1 would land a stun at 100 %. It must still be in the queue afterwards, since losing
  // 100 % of the health leaves nobody to stun.
  draws = {1};
  EXPECT_FALSE(use(skillOf(13, "100", "2", "100")).targets()[0].controlRound);
  EXPECT_THAT(draws, ElementsAre(1));
}

TEST_F(Formulas, AttributeChangesAreShownAndUndoneOneByOne) {
  start();
  const RoundObject raise = use(skillOf(17, "2", "10 2.5", "2"));
  use(skillOf(17, "2", "10", "1"));
  use(skillOf(17, "22", "10 2.5", "1"));
  const RoundObject lower = use(skillOf(18, "3", "12.3", "1"));
  // Later raises build on earlier ones, and changes are rounded down: 15 % of 300 is 45, then 10 %
  // of 345 is 34.5 and adds 34. A loss of 12.3 % of 200 is 24.6 and takes 25.
  EXPECT_EQ(hero(0)[kAttack], 300 + 45 + 34);
  // The critical chance goes up by 15 points, not by 15 % of itself.
  EXPECT_EQ(hero(0)[kCritical], 15);
  EXPECT_EQ(hero(1)[kDefence], 200 - 25);
  // What is shown is the direction of the change, 1 or −1, and not its amount.
  EXPECT_EQ(field->applyHit(raise, 0).attack, 1);
  EXPECT_EQ(field->applyHit(lower, 0).defence, -1);

  hero(0).expireTimedChanges();
  // The 34 for one turn leaves and the 45 stays. A change has to take back the very amount it
  // added, or the list would not return to where it began.
  EXPECT_EQ(hero(0)[kAttack], 345);
  hero(0).expireTimedChanges();
  EXPECT_EQ(hero(0).data.basic_list, striker().basic_list);
}

TEST_F(Formulas, UnknownTypesAndAttributesDoNothing) {
  start();
  for (const int type : {-1, 0, 19}) EXPECT_THAT(use(skillOf(type, "100", "0")).targets(), IsEmpty());
  EXPECT_THAT(use(skillOf(17, "26", "10", "1")).show_list, IsEmpty());
}

}  // namespace
}  // namespace tripod::combat
