/*
 * Tests how a reply's gains and losses reach the player and what is shown of them. applyGains
 * changes the player and returns a text and a list of display items, which do not contain quite
 * the same things. Reward strings and number formats are checked on their own, since they need no
 * change to the player.
 */
#include "model/gains.h"

#include "model/formatters.h"
#include "model/role.h"
#include "model/role_arena.h"
#include "model/role_heros.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_reward.h"
#include "model/role_soldier.h"
#include "player_fixture.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GainsTest = PlayerFixture;

std::vector<std::string> captions(const DisplayItems& items) {
  std::vector<std::string> texts;
  for (const DisplayItem& item : items) texts.push_back(item.name + item.amount);
  return texts;
}

TEST_F(GainsTest, ComeInAFixedOrderWhateverTheReplysOrder) {
  player.role.guid = 7;
  player.juntuan.list = {{.playerguid = 6}, {.playerguid = 7, .integral = 1}};
  player.arena.info.emplace();
  // The keys are shuffled on purpose, and amounts come both as numbers and as text, so neither may
  // influence the result.
  const Gains gains = applyGains(player, json(R"({
    "show_arena_integral": 25, "inc_arena_integral": "20", "inc_chip": "3 2", "inc_horse": "5 1 1",
    "inc_hero": "4 2 1 0", "inc_mice": "3 1 1", "inc_skill": "2 2 1", "inc_equip": "1 2 1", "inc_item": "1 3,2 1",
    "inc_soldier": "1 100", "inc_vip_exp": 9, "inc_order": 8, "inc_hay": 7, "inc_action_point": 6,
    "inc_juntuan_integral": 5, "inc_guild_exp": 4, "inc_gold": "30000", "inc_honour": 2, "inc_stone": 1})"));

  EXPECT_EQ(gains.add_str,
            " 元宝x1 功勋x2 银两x30000 军团经验x4 军团贡献x5 体力x6 军粮x7 军令x8 VIP经验x9 轻骑兵x100 丹x3 礼包x1"
            " 棍x1 拖刀x1 火攻x1 关羽x1 赤兔x1 积分x20");
  // Legion experience, stamina, hay and orders appear only in the text. For arena points the list
  // takes the 25 meant for show, while the text and the balance use 20.
  EXPECT_THAT(captions(gains.items_list),
              ElementsAre("元宝1", "功勋2", "银两30000", "军团贡献5", "VIP经验9", "轻骑兵100", "丹3", "礼包1", "棍1",
                          "拖刀1", "火攻1", "关羽1", "赤兔1", "积分25"));
  EXPECT_EQ(gains.items_list.at(6).picture, "items/40001-1.png");
  EXPECT_EQ(gains.items_list.at(9).desc, "110%加5.5");
  // Chips are reported apart from the other items, yet land in the same stacks.
  EXPECT_THAT(captions(gains.inc_chips), ElementsAre("残页2"));
  EXPECT_EQ(gains.inc_items.size(), 2);
  EXPECT_EQ(gains.inc_heros.at(0), player.heros.getHeroById(4));

  EXPECT_EQ(player.role.gold_all, 30000);
  // Gained stamina is announced but not added to the balance.
  EXPECT_EQ(player.role.action_point, 0);
  EXPECT_EQ(player.items.getItemAmountById(3), 2);
  EXPECT_EQ(player.juntuan.list[1].integral, 6);
  EXPECT_EQ(player.arena.info->integral, 20);
  // Each string has one flag per row number: hero 2 sets the second character, horse 1 the first.
  EXPECT_EQ(writeRecord(player.issue.info), json(R"({"hero": "01", "equip": "01", "skill": "01", "horse": "1"})"));
}

TEST_F(GainsTest, LossesAndAbsoluteFieldsShowNothing) {
  player.role = {.vip = 2, .gold = 50, .stone = 500, .hay = 3};
  player.items.inc("1 5");
  const Gains gains = applyGains(player, json(R"({"dec_stone": "100", "dec_gold": 20, "inc_gold": "0", "inc_item": "",
    "dec_item": "1 2", "dec_soldier": "1 4", "action_point": "45", "ap_stamp": "4000000000", "hay": 0})"));

  EXPECT_THAT(gains.items_list, IsEmpty());
  EXPECT_EQ(gains.add_str, "");
  const Role& role = player.role;
  // The stamp of 4000000000 does not fit a signed 32-bit integer. Fields without a prefix replace
  // the old value, so a hay of 0 clears the 3, while VIP, absent from the reply, stays 2.
  EXPECT_THAT((std::vector<Amount>{role.stone, role.gold, role.action_point, role.ap_stamp, role.hay, role.vip}),
              ElementsAre(400, 30, 45, 4'000'000'000, 0, 2));
  // The 100 stones spent count in all three totals; the 20 gold do not.
  EXPECT_THAT((std::vector{player.reward.xiaofei, player.reward.xiaofei2, player.reward.xiaofei_daily}),
              testing::Each(100));
  EXPECT_EQ(player.items.getItemAmountById(1), 3);
  EXPECT_EQ(player.soldier.getSoldierAmountById(1), -4);
}

TEST_F(GainsTest, ArenaPointsBeforeTheArenaHasOpenedAreOnlyShown) {
  EXPECT_THAT(captions(applyGains(player, {{"inc_arena_integral", 20}}).items_list), ElementsAre("积分20"));
  EXPECT_FALSE(player.arena.info);
}

TEST_F(GainsTest, RewardStringsListCurrenciesThenKnownObjects) {
  // Six currency amounts come first, then triples of type, id and amount. Id 0, the unknown 888
  // and the incomplete "1 2" at the end are dropped.
  const DisplayItems list = rewardToList(tables, Reward::parse("20000 0 50000 4 9 9 6 1 3 7 0 5 6 888 1 10 1 2 1 2"));
  EXPECT_THAT(captions(list), ElementsAre("银两2万", "功勋50000", "积分4", "丹3", "火攻2"));
  EXPECT_EQ(list.at(3).item, tables.BasicItems.find(1));
}

TEST(Formatters, KeepTheirOddities) {
  EXPECT_EQ(numberToTime(25 * 3600 + 61), "25:01:01");
  // Hours are rounded down, so -5 seconds become hour -1 plus 59:55.
  EXPECT_EQ(numberToTime(-5), "-1:59:55");
  EXPECT_EQ(numberToMinute(3959), "1小时05分");
  EXPECT_EQ(numberFormat(999999), "999999");
  EXPECT_EQ(numberFormat(1000000), "100万");
  EXPECT_EQ(numberFormat(1234567), "123.5万");
  EXPECT_EQ(numberFormat1(99999), "10.0万");
  EXPECT_EQ(numberFormat1(9999), "9999");
}

}  // namespace
}  // namespace tripod
