/*
 * Checks the tug of war that decides a duel without a winner on the field, and the turning of a
 * fight into a duel's record. The first two tests feed `TugOfWar` totals made by hand. The last
 * one plays a whole fight, runs the tug of war on the surplus values it leaves, and sends the
 * record through JSON and back.
 */
#include "combat/duel.h"
#include "base/random.h"
#include "combat/combat_fixture.h"
#include "data/fields.h"

namespace tripod::combat {
namespace {

Surplus surplus(double all, double str, double intellect, double hp) {
  return {all, str, intellect, hp};
}

TEST(TugOfWar, TheFirstTotalSpentLosesAndTheAttackerLosesATie) {
  struct Case {
    double attacker, defender;
    int frames;
    TugOfWar::Winner winner;
  };
  // The frames fit a drain of the smaller total divided by 200, rounded up: 900 gives 5 a frame
  // and so 180 frames, while 1001 gives 6 and so 167. A total of 0 still takes one frame.
  const Case cases[] = {
      {900, 1200, 180, TugOfWar::Winner::kDefender},
      {1200, 900, 180, TugOfWar::Winner::kAttacker},
      {1000, 1000, 200, TugOfWar::Winner::kDefender},
      // A drain of 6 spends both in frame 167, the attacker first.
      {1002, 1001, 167, TugOfWar::Winner::kDefender},
      {0, 500, 1, TugOfWar::Winner::kDefender},
  };
  for (const Case& c : cases) {
    // The whole total lies in `str`, so the other two bands have no width.
    TugOfWar tug(surplus(c.attacker, c.attacker, 0, 0), surplus(c.defender, c.defender, 0, 0));
    EXPECT_EQ(tug.runOut(), c.frames) << c.attacker << " " << c.defender;
    EXPECT_EQ(tug.winner(), c.winner) << c.attacker << " " << c.defender;
    // Only the loser's health gauge is emptied, even when both totals ran out in the same frame.
    const bool attackerLost = c.winner == TugOfWar::Winner::kDefender;
    EXPECT_EQ(tug.gauges(Camp::kAttacker).health == 0, attackerLost) << c.attacker << " " << c.defender;
    EXPECT_EQ(tug.gauges(Camp::kDefender).health == 0, !attackerLost) << c.attacker << " " << c.defender;
  }
}

TEST(TugOfWar, TheGaugesEmptyBandByBandAndABandOfNoWidthDividesNothing) {
  // The attacker has three bands of 200 and the defender a single one, in `hp`. At 3 a frame the
  // attacker's 600 last 200 frames.
  TugOfWar tug(surplus(600, 200, 200, 200), surplus(1e6, 0, 0, 1e6));
  std::vector<int> bands;
  while (tug.step() == TugOfWar::Winner::kNone) {
    const Gauges& gauges = tug.gauges(Camp::kAttacker);
    // Notes a band only when it changes, so the list shows the order and not the frames.
    if (bands.empty() || bands.back() != gauges.band) bands.push_back(gauges.band);
    // In the middle band the gauge before it is used up and health is still untouched.
    if (gauges.band == 1) {
      EXPECT_EQ(gauges.power, 0);
      EXPECT_EQ(gauges.health, 100);
    }
  }
  EXPECT_EQ(bands, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(tug.gauges(Camp::kAttacker).health, 0);
  EXPECT_EQ(tug.gauges(Camp::kDefender).band, 0);
  EXPECT_EQ(tug.drain(), 3);
}

class Duel : public CombatTest {};

TEST_F(Duel, AFightBecomesRowsOfActionsAndATugOfWarWhenTheRoundsRunOut) {
  sides.att.square = {{{{striker(), striker()}, {striker()}, {}}}};
  // Heroes are numbered through both sides: the attackers are 0 to 2 and the guards 3 and 4, which
  // the checks below rely on.
  sides.def.square = {{{{guard()}, {guard()}, {}}}};
  sides.att.role_skill = {{skillOf(1, "100", "0"), 1}};
  // The fixed seed makes the fight repeatable, so it runs out of rounds each time and leaves the
  // surplus values needed below.
  Random random(2);
  const Fight fight = fightToTheEnd(sides, tables, {1.5, 0.5, drawsFrom(random)}, 3);
  const DuelRetval duel = duelOf(fight, tables);

  ASSERT_FALSE(duel.combat.empty());
  EXPECT_EQ(duel.combat.front().a_troops, (std::vector<int>{0, 1}));
  EXPECT_EQ(duel.combat.front().d_troops, (std::vector<int>{3}));
  const auto heroes = duel.heroes();
  ASSERT_EQ(heroes.size(), 5);
  EXPECT_EQ(heroes[3].hp, 2000);
  for (const DuelEntry& entry : duel.combat) {
    for (const DuelAction& action : entry.round_arr) EXPECT_GE(action.a_index, 0);
  }
  ASSERT_TRUE(duel.a_surplusValue && duel.d_surplusValue);
  EXPECT_EQ(duel.a_surplusValue->all,
            duel.a_surplusValue->str + duel.a_surplusValue->intellect + duel.a_surplusValue->hp);
  TugOfWar tug(*duel.a_surplusValue, *duel.d_surplusValue);
  tug.runOut();
  EXPECT_EQ(duel.won(), tug.winner() == TugOfWar::Winner::kAttacker);

  const Json written = writeRecord(duel);
  EXPECT_EQ(writeRecord(readRecord<DuelRetval>(written)), written);
  // Comparing JSON with JSON cannot show a field that `writeRecord` leaves out, so a name is
  // checked against the original.
  EXPECT_EQ(readRecord<DuelRetval>(written).heroes()[1].name, heroes[1].name);
}

}  // namespace
}  // namespace tripod::combat
