/*
 * Drives fights under the current rules through the stepper, from single turns to whole recorded
 * fights, and reads a battle record as a server may send it. A turn goes through fixed steps: the
 * stepper finds the acting hero, the field applies the start of the turn, the stepper computes the
 * strike, and the field lands the hits and after-effects. Tests change heroes between turns, and
 * the next step works with what the field then holds. Hero numbers run through the attacker's
 * armies first and then through the defender's.
 */
#include "base/random.h"
#include "combat/combat_fixture.h"
#include "combat/fight.h"
#include "data/fields.h"

namespace tripod::combat {
namespace {

using Next = Stepper::Next;
using testing::ElementsAre;
using testing::IsEmpty;

class Turns : public CombatTest {
 protected:
  /// Plays the next turn whole.
  RoundObject playTurn() {
    RoundObject turn;
    // A clash opens with startingCompute(); later turns go straight to juqi(), which fills in the
    // turn. Either may ask for the other, so they are called until an action comes up, and the end
    // of the clash or the fight throws.
    for (Next next = begun_ ? Next::kTurn : Next::kColumn; next != Next::kAction;) {
      if (next != Next::kColumn && next != Next::kTurn) throw std::logic_error("the clash is over");
      next = next == Next::kColumn ? stepper->startingCompute() : stepper->juqi(turn);
    }
    begun_ = true;
    field->beginRound(turn);
    field->applyTurnStart(turn);
    // A turn without hits ends here and gets no after-effects.
    if (stepper->combatHurtCompute(turn) != Next::kHits) return turn;
    for (std::size_t i = 0; i < turn.targets().size(); ++i) field->applyHit(turn, i);
    field->applyAfterEffects(turn);
    return turn;
  }

  RoundObject playTurnOf(int index) {
    // Turns of other heroes are played whole and dropped. If the hero never gets a turn,
    // playTurn() ends the loop by throwing when the clash is over.
    for (;;) {
      if (RoundObject turn = playTurn(); turn.a_index == index) return turn;
    }
  }

  std::vector<int> targets(int column, SkillTarget sort) {
    std::vector<int> found;
    for (auto* target : field->team(Camp::kDefender).getObjectives(column, sort)) found.push_back(target->data.index);
    return found;
  }

 private:
  bool begun_ = false;
};

TEST_F(Turns, TargetsFollowTheColumnsPriorityOrTheLeastHealth) {
  sides.def.square[0].assign(4, guard());
  start();
  // Heroes 1 and 4 are left standing. Column 2 turns to 1 and column 3 to 4, while the weakest is
  // sought without regard to the column: at equal health the first one counts, even from column 4.
  hero(2).hp = hero(3).hp = 0;
  EXPECT_THAT(targets(2, SkillTarget::kSingle), ElementsAre(1));
  EXPECT_THAT(targets(3, SkillTarget::kSingle), ElementsAre(4));
  EXPECT_THAT(targets(1, SkillTarget::kGroup), ElementsAre(1, 4));
  EXPECT_THAT(targets(4, SkillTarget::kWeakest), ElementsAre(1));
  hero(4).hp = 5;
  EXPECT_THAT(targets(1, SkillTarget::kWeakest), ElementsAre(4));
  EXPECT_THAT(targets(1, SkillTarget::kNone), IsEmpty());
}

TEST_F(Turns, OnlyAFasterDefenderGoesFirstAndALoneHeroActsAlone) {
  sides.att.square[0] = {striker(), guard(), striker()};
  sides.def.square[0] = {guard(), guard()};
  start();
  // 3 goes before 0 because it is faster, 1 goes before 4 because at equal speed the attacker
  // leads, and 2 has nobody opposite. Round 2 then opens with 3 again.
  std::vector<std::pair<int, int>> order;
  for (int i = 0; i < 6; ++i) {
    const RoundObject turn = playTurn();
    order.emplace_back(turn.a_index, turn.combat_round);
  }
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{3, 1}, {0, 1}, {1, 1}, {4, 1}, {2, 1}, {3, 2}}));
  // One point for each of the three turns the attackers took.
  EXPECT_EQ(field->team(Camp::kAttacker).power_v, 3);
}

TEST_F(Turns, SilenceHoldsTheTalentBackAndWaitsOutAStun) {
  sides.att.square[0][0].talent_skill = skillOf(1, "10", "0", "50");
  start();
  hero(0).anger = 100;
  // Both effects last one turn, but the first turn pays off the stun alone. The silence covers the
  // second, in which the anger still grows, and the talent fires in the third and spends it.
  hero(0).controlRound = hero(0).chenmoRound = 1;
  EXPECT_THAT(playTurnOf(0).targets(), IsEmpty());
  EXPECT_FALSE(playTurnOf(0).skill_id);
  EXPECT_EQ(hero(0).anger, 175);
  EXPECT_EQ(playTurnOf(0).skill_id, 7);
  EXPECT_EQ(hero(0).anger, 50);
}

TEST_F(Turns, TheFirstActiveSkillWithinItsOddsFires) {
  SkillEntry skill = skillOf(1, "10", "0");
  // The chance is 20 + 2 × 5 = 30, so a draw of 31 misses and 30 hits. The skills are tried in
  // order, and the last draw stays unused because the second skill fired.
  skill.odds = 20;
  skill.odds_up = 5;
  auto& skills = sides.def.square[0][0].active_skill_list = {skill, skill, skill};
  skills[1].id = 8;
  start();
  draws = {31, 30, 1};
  EXPECT_EQ(playTurn().skill_id, 8);
  EXPECT_THAT(draws, ElementsAre(1));
  EXPECT_EQ(hero(0).anger, 0);
}

TEST_F(Turns, ATickAboveTheHealthIsTestedBeforeTheHealAndPassesOverTheStun) {
  start();
  BattleHero& ailing = hero(1);
  // The tick of 50 is held against the 10 from before the heal, which sends the turn past the
  // stun. The health itself still becomes 10 + 45 − 50 = 5.
  ailing.hp = 10;
  ailing.dotRound = ailing.controlRound = 2;
  ailing.dotHurt = 50;
  ailing.continueh_hp_round = 1;
  ailing.continueh_hp = 45;
  // Keeps the striker from changing the health that is being measured.
  hero(0).controlRound = 9;
  const RoundObject saved = playTurn();
  EXPECT_EQ(saved.a_index, 1);
  EXPECT_FALSE(saved.controlRound) << "the stun waits for a turn that gets that far";
  EXPECT_EQ(ailing.controlRound, 2);
  EXPECT_EQ(ailing.hp, 5) << "the heal, then the tick";

  // The heal has run out by now, so the second tick takes 5 to −45, and no later heal brings the
  // hero back.
  EXPECT_FALSE(playTurnOf(1).round);
  ailing.heal(500);
  EXPECT_FALSE(ailing.alive());
}

TEST_F(Turns, RotationPassesOverFallenArmiesAndTheReportFollowsIt) {
  sides.att.square = {{{{striker()}, {striker()}, {striker(), guard()}}}};
  start();
  // These two are the whole second army and half of the third, so the rotation goes past one army
  // and stops at the one that still has hero 3.
  hero(1).hp = hero(2).hp = -30;
  EXPECT_TRUE(field->team(Camp::kAttacker).rotate());
  EXPECT_EQ(field->team(Camp::kAttacker).front().count, 1);
  // The numbers are one more than the hero's index, the new front comes first, and a health of −30
  // is written as 0.
  EXPECT_EQ(field->healthReport(), ",3 0 1000,4 2000 2000,1 1000 1000,2 0 1000");
  EXPECT_EQ(field->unhurtReport(), ",3 1 1,4 1 1,1 1 1,2 1 1");
  hero(4).hp = 0;
  EXPECT_FALSE(field->team(Camp::kDefender).rotate());
  EXPECT_EQ(field->team(Camp::kDefender).front().pos, 1);
  EXPECT_EQ(field->team(Camp::kDefender).front().count, 1) << "a front that stays is not counted again";
}

TEST_F(Turns, AStratagemIsPaidUsesTheFirstLivingHeroAndCoolsDown) {
  sides.att.square[0] = {guard(), striker()};
  sides.def.square[0] = {guard(), guard()};
  sides.att.role_skill = {{skillOf(1, "100", "0"), 4}};
  start();
  cTeam& team = field->team(Camp::kAttacker);
  // With hero 0 down the striker casts from the second column, so hero 3 is hit, for the striker's
  // 180 + 160 = 340.
  hero(0).hp = 0;
  team.power_v = 3;
  EXPECT_FALSE(stepper->cast(Camp::kAttacker, team.role_skill[0]));

  team.power_v = 10;
  const RoundObject cast = stepper->cast(Camp::kAttacker, team.role_skill[0]).value();
  EXPECT_EQ(cast.power_v, 6);
  EXPECT_EQ(cast.targets()[0].d_index, 3);
  EXPECT_EQ(cast.targets()[0].hurt, 340);
  field->applyCast(cast);
  // The cool-down follows the round number and not the calls: the second 1 does not count, and the
  // stratagem is ready again once round 2 has begun.
  for (const int round : {1, 1, 2}) {
    EXPECT_FALSE(team.firstReadyStratagem());
    field->beginRound({.combat_round = round});
  }
  EXPECT_TRUE(team.firstReadyStratagem());
}

TEST_F(Turns, AFreeStratagemThatTheTableLacksStillCoolsDownForARound) {
  sides.att.role_skill = {{skillOf(1, "100", "0"), 0}};
  // The tables have no skill 99 and so no cool-down for it; one round is used instead.
  sides.att.role_skill[0].skill.id = 99;
  start();
  cTeam& team = field->team(Camp::kAttacker);
  field->applyCast(stepper->cast(Camp::kAttacker, team.role_skill[0]).value());
  EXPECT_FALSE(team.firstReadyStratagem());
  field->beginRound({.combat_round = 1});
  EXPECT_TRUE(team.firstReadyStratagem());
}

TEST_F(Turns, ASideWipedOutBetweenTurnsEndsTheFightInsteadOfRotating) {
  start();
  // The hero falls outside a turn, so startingCompute() is the first step to notice it.
  hero(1).hp = 0;
  EXPECT_EQ(stepper->startingCompute(), Next::kEnd);
}

TEST_F(Turns, AWholeFightIsRecordedClashByClash) {
  // The attacker's first army is empty, which makes the first of the three clashes one without
  // turns.
  sides.att.square = {{{{}, {striker(), striker()}, {striker(), striker()}}}};
  sides.def.square = {{{{striker()}, {guard()}, {}}}};
  sides.att.role_skill = {{skillOf(4, "50", "0", "2"), 3}};
  Random random(1);
  const Fight fight = fightToTheEnd(sides, tables, {1.5, 0.5, drawsFrom(random)});

  EXPECT_TRUE(fight.attackerWon());
  ASSERT_EQ(fight.retval.combat->size(), 3);
  EXPECT_THAT(fight.retval.combat->front().round_arr, IsEmpty());
  // Numbers 4 and 5 are the two defenders, who follow the four attackers.
  EXPECT_EQ(fight.health[4] + fight.health[5], 0);
  // Two writings are compared instead of two records: what was read back has to write the same
  // again.
  const Json written = writeRecord(fight.retval);
  EXPECT_EQ(writeRecord(readRecord<BattleRetval>(written)), written);
}

TEST_F(Turns, AFightThatNobodyCanWinIsLostAtTheRoundLimit) {
  // Without attack the plain hits deal 0, so nothing but the limit ends this fight.
  sides.att.square[0] = sides.def.square[0] = {heroWith({{kHealth, 10}, {kMight, 1}})};
  const Fight fight = fightToTheEnd(sides, tables, rules, 5);
  EXPECT_FALSE(fight.attackerWon());
  EXPECT_EQ(fight.retval.combat->back().round_arr.back().combat_round, 5);
}

TEST_F(Turns, HeroesWhoseNumbersClashAreNumberedByTheirPlace) {
  // As a record reads when its numbers are lost: every hero 0, and one that would pass for a stratagem.
  sides.def.square[0] = {guard(), guard()};
  sides.def.square[0][1].index = kStratagemActor;
  field.emplace(sides, tables);
  stepper.emplace(*field, rules);

  EXPECT_EQ(hero(0).camp, Camp::kAttacker);
  EXPECT_EQ(hero(2).camp, Camp::kDefender);
  const RoundObject turn = playTurnOf(0);
  ASSERT_EQ(turn.targets().size(), 1);
  // The target is found by its number. If several heroes still had the number 0, the hit could
  // land on the striker himself.
  EXPECT_EQ(turn.targets()[0].d_index, 1);
  EXPECT_LT(hero(1).hp, hero(1).max_hp);
}

TEST(Record, ReadsWhatAServerMaySend) {
  // Numbers come as text and text as numbers, and "", 0, null or a missing key stand for an empty
  // list, army or side. The record has to be read in spite of that.
  const auto record = readRecord<BattleRecord>(*Json::parse(R"({"dialogue": {"2": [{"text": "胜了"}]}, "retval": {
    "baseInfo": {"att": {"guidInfo": {"power": 1200, "level": "3"}, "role_skill": "", "square": [0, [
      {"index": "0", "basic_list": [90, 5], "attribute_list": [], "talent_skill": {"id": "4", "effect1": "10 2"}},
      {"index": 1, "basic_list": [90], "attribute_list": [45]}], null]}},
    "combat": [{"round_arr": [{"help": {"_type": "finger", "data": [{"x": 1}]}},
      {"a_index": "-1", "camp": "1", "round": [{"d_index": "1", "crit": 0}], "show_list": [null]}]}]}})"));

  const Side& att = record.retval->baseInfo.att;
  EXPECT_EQ(att.guidInfo.power, "1200");
  EXPECT_FALSE(record.retval->baseInfo.def.guidInfo.power);
  EXPECT_THAT(att.square[0], IsEmpty());
  // The effect "10 2" at 3 is 10 + 3 × 2 = 16.
  EXPECT_EQ(att.square[1][0].talent_skill->effect1.at(3), 16);
  EXPECT_EQ(record.dialogue.after.size(), 1);

  const Tables tables;
  Battlefield field(record.retval->baseInfo, tables);
  // An empty attribute_list falls back to the basic 90, while a filled one wins with its 45.
  EXPECT_EQ(field.hero(0)->hp, 90);
  EXPECT_EQ(field.hero(1)->hp, 45);

  const auto& objects = record.retval->combat->front().round_arr;
  EXPECT_TRUE(objects[0].help->isFinger());
  EXPECT_TRUE(objects[1].isStratagem());
  EXPECT_EQ(field.actingCamp(objects[1]), Camp::kDefender);
  // crit counts by being present, even with the value 0.
  EXPECT_TRUE(objects[1].targets()[0].crit);
}

}  // namespace
}  // namespace tripod::combat
