/*
 * Pins the arithmetic and the listing rules of what a player owns, from hero stats and gear to
 * troops and item stacks. The tests start from a lord and the troop he leads, add objects through
 * compact strings such as "21 1 3" (id, row, level), and read derived values back. Those follow
 * the current data, so a test changes a field and simply asks again. Slots name objects by id, and
 * an id that the player does not own counts as an empty slot.
 */
#include "model/config.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_mice.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "player_fixture.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Entities : public PlayerFixture {
 protected:
  Entities() { player.role.char_name = "玄德"; }

  std::shared_ptr<cHero> lord = player.heros.add({.id = 10, .hero_id = 1, .player = 1});
  std::shared_ptr<cTroop> troop = player.troops.add({.hero = 10});
};

// The argument is the up_level, whose second row adds 9 percent. 100 x 1.09 comes out slightly
// above 109 and is rounded up to 110; 200 x 1.09 gives 219 in the same way. No row exists for 99,
// so the stat stays at 100.
TEST_F(Entities, HeroStatsKeepTheRoundingErrorOfTheirProduct) {
  EXPECT_EQ(lord->getHp(), 100);
  EXPECT_EQ(lord->getHp(2), 110);
  EXPECT_EQ(lord->getAtt(2), 219);
  EXPECT_EQ(lord->getHp(99), 100);
  EXPECT_EQ(lord->getPower(), 390);
}

TEST_F(Entities, MissingFosteringPointsCountAsZero) {
  player.heros.init(json(R"([{"id": "1", "hero_id": "1", "level": "3", "foster": null},
                             {"id": "2", "hero_id": "1", "level": "3", "foster": "4 -1"}])"));
  EXPECT_EQ(player.heros.find(1)->getPotential(), 20);
  EXPECT_EQ(player.heros.find(1)->data.up_level, 1);
  // Spent points lower the potential: 20 - (4 - 1) = 17. The first one goes to HP, 90 + 3 x 10 + 4
  // = 124, while int has no entry and stays 40.
  EXPECT_EQ(player.heros.find(2)->getPotential(), 17);
  EXPECT_EQ(player.heros.find(2)->getHp(), 124);
  EXPECT_EQ(player.heros.find(2)->getInt(), 40);
  EXPECT_EQ(player.level(), 0);
}

TEST_F(Entities, LegionSkillsCountUpToTheLevelThatTheLegionAllows) {
  player.role.guild_skills = {2};
  EXPECT_EQ(lord->getHp(), 100);
  // The skill is learnt to level 2, but a legion of level 1 admits only the row worth 50 HP. At
  // legion level 2 the row worth 120 applies.
  player.juntuan.setInfo({{"level", "1"}});
  EXPECT_EQ(lord->getHp(), 150);
  player.juntuan.info->level = 2;
  EXPECT_EQ(lord->getHp(), 220);
  EXPECT_EQ(lord->getAtt(), 200);
  player.juntuan.setInfo(Json::list());
  EXPECT_EQ(lord->getHp(), 100);
}

TEST_F(Entities, TroopExperienceStopsAtTheLastLevelAndKeepsTheSurplus) {
  const auto idle = player.heros.add({.id = 11, .hero_id = 2});
  // The 30 points pay 10 + 20 for two levels and leave nothing. Of the next 1000, 30 buy level 4,
  // the last row, and 970 stay on the hero.
  EXPECT_THAT(idsOf(player.heros.addTroopExp(30)), ElementsAre(10));
  EXPECT_EQ(std::pair(player.level(), lord->data.exp), std::pair(3, Amount{0}));
  lord->addExp(1000);
  EXPECT_EQ(std::pair(player.level(), lord->data.exp), std::pair(4, Amount{970}));
  EXPECT_EQ(idle->level(), 1);
}

TEST_F(Entities, GearListsItsSpecsAndTalents) {
  // At level 3 the sword gives 110 + 3 x 5 = 125 and 2 + 3 x 0.5 = 3.5 percent. Its talent comes
  // third, and its force of 40 completes the power of 168.5.
  const AttributeList sword = cEquip(player, {.equip_id = 1}).getAttributeList(3);
  ASSERT_EQ(sword.list.size(), 3);
  EXPECT_EQ(sword.at(1).name + sword.at(1).val_str, "攻击125");
  EXPECT_EQ(sword.at(2).val_str, "3.5%");
  EXPECT_EQ(sword.at(3).color_grade, 4);
  EXPECT_EQ(sword.power, 168.5);

  const cHorse mount(player, readRecord<HorseData>({{"horse_id", "1"}, {"genius2", ""}, {"genius3", "2"}}));
  EXPECT_EQ(mount.getTalentStr(), "2/4");
  // The attribute list leaves the talents out; getPower adds their force, 22 + 40 + 11.
  EXPECT_EQ(mount.getAttributeList(1).power, 22);
  EXPECT_EQ(mount.getPower(), 73);
}

TEST_F(Entities, MovesAndStratagemsDescribeThemselves) {
  const cSkill move(player, {.skill_id = 2, .level = 3});
  EXPECT_EQ(move.desc(), "130%加6.5");
  EXPECT_EQ(move.getTypeStr(), "普通血最少");
  EXPECT_EQ(move.getPower(), 300);
  EXPECT_EQ(lord->innateSkill().desc(), "%s%%");
  EXPECT_EQ(lord->innateSkill().getTypeStr(), "被动");

  // The empty effect1 uses up no placeholder, so the text gets 10 + 2 x 1 and 3.
  const cMice stratagem(player, {.skill_id = 1, .level = 2});
  EXPECT_EQ(stratagem.desc(), "12,3");
  EXPECT_EQ(stratagem.getTypeStr(), "角色技能群");
}

TEST_F(Entities, ATroopSumsWhatItWearsAndItsBonds) {
  player.heros.inc("11 2 1 0");
  player.equip.inc("21 1 3");
  player.horse.inc("31 1 1");
  player.skills.inc("41 2 1");
  player.camp.info.fujiang = {0, 11};
  troop->data = {.hero = 10, .equip1 = 21, .skill2 = 41, .horse = 31, .soldier_id = 1, .soldier_number = 10};

  // The sixth bond asks for up_level 2, which the lord has not reached.
  EXPECT_THAT(troop->getRelation(), ElementsAre(true, true, true, true, true, false));
  EXPECT_EQ(troop->getBonuses()[22], 3 + 3 + 5);
  // 100 x 1.1 is a little above 110, which adding the flat 82 rounds away but the power's ceiling does not.
  EXPECT_EQ(troop->getAttribute(), (Stats{192, 207 + 125 + 40 + 1000, 60, 30, 42}));
  // In order: sword, innate move, worn move, horse, ten soldiers at 6 + 4 + 4, and the lord's own
  // stats with their percentages, HP rounded up to 111.
  EXPECT_EQ(player.troops.getPower(), 168.5 + 50 + 100 + 62 + 140 + (111 + 207 + 20 + 30 + 40));
}

TEST_F(Entities, SlotsWithoutObjectsAreEmpty) {
  troop->data = {.hero = 10, .equip1 = 21, .skill1 = 41, .horse = 31};
  lord->data.up_level = 2;
  EXPECT_THAT(troop->getRelation(), ElementsAre(false, false, false, false, false, true));

  troop->data.hero = 11;
  EXPECT_THAT(troop->getRelation(), IsEmpty());
  EXPECT_EQ(troop->getPower(), 0);
  player.heros.inc("11 2 1 0");
  EXPECT_THAT(troop->getRelation(), testing::Each(false));
}

TEST_F(Entities, OnlyTheFirstTargetMarksABondCandidate) {
  EXPECT_TRUE(lord->isRelation(RelationKind::kHeroes, 1));
  EXPECT_FALSE(lord->isRelation(RelationKind::kHeroes, 20));
  EXPECT_FALSE(lord->isRelation(RelationKind::kHorse, 7));
}

TEST_F(Entities, WornGearIsNotFree) {
  const auto pieces = player.equip.inc("21 2 9,22 1 1");
  troop->data.setEquip(1, 21);
  // The lord goes by the player's char_name, not by the name in his row.
  EXPECT_EQ(pieces[0]->getEquipInStr(), "玄德");
  EXPECT_THAT(idsOf(player.equip.getNoEquipList()), ElementsAre(22));
  EXPECT_TRUE(player.equip.IsBetter(pieces[0].get()));
  EXPECT_FALSE(player.equip.IsFree(2));
  EXPECT_EQ(cEquip(player, {.equip_id = 1}).getEquipInStr(), std::nullopt);

  pieces[0]->outTroop();
  EXPECT_EQ(troop->data.equip1, 0);
  player.equip.removeEquipByStr("021,99");
  EXPECT_THAT(idsOf(player.equip.data), ElementsAre(22));
}

TEST_F(Entities, HeroListsLeaveOutThoseWhoServe) {
  lord->data.level = 3;
  player.heros.inc("11 2 1 0,12 2 2 0,13 2 3 0");
  player.camp.info.fujiang = {12};
  EXPECT_THAT(idsOf(player.heros.getNoCampList()), ElementsAre(11, 13));
  // Serving in the camp does not matter here, but the level must exceed 1, which drops hero 11.
  EXPECT_THAT(idsOf(player.heros.getNoTroopListByLevel(1)), ElementsAre(12, 13));
  EXPECT_THAT(idsOf(player.heros.getGetTrainList({11})), ElementsAre(12));
}

TEST_F(Entities, TwoStratagemsOfOneTypeAreNeverEquipped) {
  player.mice.init(json(R"({"list": [{"id": 1, "skill_id": 1}, {"id": 2, "skill_id": 1}, {"id": 3, "skill_id": 2}],
                            "equip": {"role_skill_id2": "1"}})"));
  // Stratagem 1 is worn, and 2 shares its skill_id, so neither is offered.
  EXPECT_THAT(idsOf(player.mice.getChangeList()), ElementsAre(3));
  EXPECT_THAT(idsOf(player.mice.getNoEquipListOutID(3)), ElementsAre(2));
}

TEST_F(Entities, StacksStayWhenEmptyOrNegative) {
  player.items.inc("1 3,3 1,4 1,1 2,5 1,2 1");
  // Stack 1 holds 3 + 2 = 5 and falls to zero. It stays in the data but no longer shows up by
  // type, and the unowned 99 adds no entry.
  player.items.dec("1 5,99 1");
  EXPECT_EQ(player.items.data.size(), 5);
  EXPECT_THAT(player.items.getItemsByType(ItemType::kPill), IsEmpty());
  EXPECT_THAT(player.items.getSkillChip().index_list, ElementsAre(2, 1));
  EXPECT_EQ(player.items.getSkillChip().list[2].size(), 2);
  EXPECT_FALSE(player.items.getIsOpenLiBao());
  lord->data.level = 2;
  EXPECT_TRUE(player.items.getIsOpenLiBao());

  player.soldier.dec("1 7");
  EXPECT_EQ(player.soldier.getSoldierAmountById(1), -7);
  EXPECT_FALSE(player.soldier.IsFree());
}

TEST_F(Entities, TheTroopCapFollowsTheLevel) {
  fill(player.config.troop_number_list, "[[1, 3], [15, 4], [30, 5]]");
  const auto cap = [&](int level) {
    const TroopMax max = player.troops.getTroopMax(level);
    return std::vector{max.amount, max.next_amount, max.next_level};
  };
  // Below the first row everything is 0; past the last one the next amount repeats the current one
  // and the next level is 0.
  EXPECT_THAT(cap(0), ElementsAre(0, 0, 0));
  EXPECT_THAT(cap(15), ElementsAre(4, 5, 30));
  EXPECT_THAT(cap(35), ElementsAre(5, 5, 0));
}

TEST_F(Entities, AnObjectWithoutARowIsLoggedAndKept) {
  const auto stranger = player.heros.inc("11 777 5 0").at(0);
  troop->data.hero = 11;
  EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("777")));
  EXPECT_EQ(stranger->info().picture(), "items/1-1.png");
  EXPECT_EQ(troop->getPower(), 0);
  EXPECT_EQ(player.heros.toJson(Numbers::kAsText).at(1)["hero_id"], Json("777"));
}

}  // namespace
}  // namespace tripod
