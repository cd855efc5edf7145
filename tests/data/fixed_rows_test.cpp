/*
 * Compares shipped tables with the values that the game's rules set. The fixture reads a table as
 * JSON, and rows() turns chosen columns into lines joined by "|", so a whole table can be matched
 * against a list of texts. Short tables are written out, while regular ones are computed by loops
 * that state the rule behind the numbers. The last test does not compare whole rows but checks
 * counts, ranges and links between tables. Each test ends by making sure that reading logged
 * nothing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/asset_loader.h"
#include "base/log.h"
#include "base/text.h"
#include "data/table_file.h"

namespace tripod {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The rows whose every value the game's rules fix, read from the shipped tables as the client gets them.
class FixedRows : public testing::Test {
 protected:
  // The shape says how the file is laid out: a list of rows by default, lists of rows, or an
  // object with keys.
  Json table(const std::string& name, TableShape shape = TableShape::kRows) {
    return readTableFile(assets, log, name, shape);
  }

  /// The rows of a list, or the lists of rows, by value, so that a loop may walk them.
  std::vector<Json> items(const std::string& name, TableShape shape = TableShape::kRows) {
    return table(name, shape).items();
  }

  /// Each row as its columns' texts joined by "|".
  std::vector<std::string> rows(const std::string& name, const std::string& columns) {
    std::vector<std::string> lines;
    for (const Json& row : items(name)) {
      std::vector<std::string> values;
      // Values are compared as texts, so the way a number is written counts as well: 1.5 and 1.50
      // would differ. An empty column leaves two bars side by side, as in "2000||1200".
      for (const std::string& column : split(columns, " ")) values.push_back(row[column].toText());
      lines.push_back(join(values, "|"));
    }
    return lines;
  }

  // Lets an expected table be written as one literal with a line for each row. A line break after
  // the last row could add an extra entry.
  static std::vector<std::string> lines(const std::string& text) { return split(text, "\n"); }

  const AssetLoader assets;
  Log log;
};

TEST_F(FixedRows, TablesOfObjectsAndLevels) {
  EXPECT_THAT(
      rows("BasicSoldier",
           "id icon type class name number relation_id index hp att def str int req_gold "
           "req_items req_time desc"),
      ElementsAreArray(lines(
          "1|50001|1|2|长枪兵|100|1|1|6|4|4|0|0|2000||1200|步兵，克制弓兵，基础近战兵种，装备长枪。\n"
          "2|50002|1|3|重戟兵|200|2|4|9|6|6|0|0|20000|148 1|2400|步兵，克制弓兵，装备重戟，杀伤力大。\n"
          "3|50003|2|2|轻骑兵|100|3|2|6|4|4|0|0|2000||1200|骑兵，克制步兵，装备轻甲，机动性强、作战灵活。\n"
          "4|50004|2|3|重骑兵|200|4|5|9|6|6|0|0|20000|149 1|2400|骑兵，克制步兵，以强大的冲击力和优秀的防御力而著称。\n"
          "5|50005|3|2|长弓兵|100|5|3|6|4|4|0|0|2000||1200|弓兵，克制骑兵，基础远程兵种，装备长弓。\n"
          "6|50006|3|3|强弓兵|200|6|6|9|6|6|0|0|20000|150 1|2400|弓兵，克制骑兵，装备强弓，破坏力强。")));
  // From step 2 on, the first two columns are half the step rounded up and the other three half
  // rounded down: step 3 gives 2, 2 and 1, 1, 1. Step 18 is the last, so its two costs are 0.
  EXPECT_THAT(rows("BasicHeroUp", "up_level hp_per att_per def_per str_per int_per req_number req_honour"),
              ElementsAreArray(lines("1|0|0|0|0|0|1|400\n2|1|1|1|1|1|2|600\n3|2|2|1|1|1|3|1200\n"
                                     "4|2|2|2|2|2|4|1800\n5|3|3|2|2|2|5|2400\n6|3|3|3|3|3|6|3600\n"
                                     "7|4|4|3|3|3|7|4800\n8|4|4|4|4|4|8|6000\n9|5|5|4|4|4|9|9000\n"
                                     "10|5|5|5|5|5|10|12000\n11|6|6|5|5|5|11|15000\n12|6|6|6|6|6|12|18000\n"
                                     "13|7|7|6|6|6|13|24000\n14|7|7|7|7|7|14|36000\n15|8|8|7|7|7|15|48000\n"
                                     "16|8|8|8|8|8|16|60000\n17|9|9|8|8|8|17|72000\n18|9|9|9|9|9|0|0")));
  // The four columns run through one series, each a level ahead of the one before: exp2 at level 2
  // is 120, which is exp1 at level 3. The series doubles up to 61440 and then grows by 30720.
  EXPECT_THAT(
      rows("BasicSkillsExp", "level exp1 exp2 exp3 exp4"),
      ElementsAreArray(lines("1|0|0|0|0\n2|60|120|240|480\n3|120|240|480|960\n"
                             "4|240|480|960|1920\n5|480|960|1920|3840\n6|960|1920|3840|7680\n"
                             "7|1920|3840|7680|15360\n8|3840|7680|15360|30720\n9|7680|15360|30720|61440\n"
                             "10|15360|30720|61440|92160\n11|30720|61440|92160|122880\n12|61440|92160|122880|153600")));
  // Here exp3 is twice exp2 and exp4 twice exp3 at every level, also after the doubling from level
  // to level has ended. Level 12 has 153600, 307200 and 614400, unlike the table above.
  EXPECT_THAT(rows("BasicRoleSkillsExp", "level exp1 exp2 exp3 exp4"),
              ElementsAreArray(lines(
                  "1|0|0|0|0\n2|240|480|960|1920\n3|480|960|1920|3840\n"
                  "4|960|1920|3840|7680\n5|1920|3840|7680|15360\n6|3840|7680|15360|30720\n"
                  "7|7680|15360|30720|61440\n8|15360|30720|61440|122880\n9|30720|61440|122880|245760\n"
                  "10|61440|92160|184320|368640\n11|92160|122880|245760|491520\n12|122880|153600|307200|614400")));
  // Checked last, so that it covers the reports of all the reads in this test.
  EXPECT_THAT(log.reports(), IsEmpty());
}

TEST_F(FixedRows, TablesOfTheArenaLadderCampAndLegion) {
  std::vector<std::string> brackets{"1|5000|500", "5|3000|100", "10|2500|50", "20|2000|10", "50|1700|5"};
  // From rank 100 the points fall by 2 for each rank: 100 gives 1450 and the last bracket here,
  // 450, gives 1450 - 2 * 350 = 750. From 500 they fall by 1, from 650 down to 200 at rank 950.
  for (int rank = 100; rank < 500; rank += 50)
    brackets.push_back(fmt::format("{}|{}|2", rank, 1450 - 2 * (rank - 100)));
  for (int rank = 500; rank < 1000; rank += 50) brackets.push_back(fmt::format("{}|{}|1", rank, 650 - (rank - 500)));
  // Each entry holds a first rank, a last rank that is included, and a step. The first yields
  // 1000, 1100 and so on up to 2000; the last yields the single bracket 200000. Points stay at 150
  // throughout.
  for (const auto& [from, to, step] : {std::tuple{1000, 2000, 100},
                                       {2200, 5000, 200},
                                       {5500, 10000, 500},
                                       {20000, 100000, 10000},
                                       {200000, 200000, 1}}) {
    for (int rank = from; rank <= to; rank += step) brackets.push_back(fmt::format("{}|150|0", rank));
  }
  EXPECT_THAT(rows("BasicArena", "rank integral integral_change"), ElementsAreArray(brackets));

  // A change text starts with six amounts, of which the first is silver and the third merit; then
  // come groups of type, id and number. "6 110 10" is ten of item 110. Paying 95000 gives ten
  // times what 10000 does.
  EXPECT_THAT(rows("BasicArenaIntegral", "id name req_integral change desc"),
              ElementsAreArray(lines("1|100功勋|10000|0 0 100 0 0 0|消耗1万积分可以兑换100功勋\n"
                                     "2|10培养丹|10000|0 0 0 0 0 0 6 110 10|消耗1万积分可以兑换10培养丹\n"
                                     "3|2万银两|10000|20000 0 0 0 0 0|消耗1万积分可以兑换2万银两\n"
                                     "4|1000功勋|95000|0 0 1000 0 0 0|消耗9万5千积分可以兑换1000功勋\n"
                                     "5|100培养丹|95000|0 0 0 0 0 0 6 110 100|消耗9万5千积分可以兑换100培养丹\n"
                                     "6|20万银两|95000|200000 0 0 0 0 0|消耗9万5千积分可以兑换20万银两")));
  // Item 888 in row 3 is the one dangling id that the ShippedContent test expects, so a change to
  // this row affects both tests.
  EXPECT_THAT(rows("BasicArenaReward", "id req_rank reward desc"),
              ElementsAreArray(lines("1|1000|0 0 0 0 0 0 6 171 1 6 110 100|首次达到或超过第1000名，即可获得以上奖励\n"
                                     "2|500|0 0 0 0 0 0 4 141 5 6 160 10|首次达到或超过第500名，即可获得以上奖励\n"
                                     "3|100|0 0 0 0 0 0 6 112 1 6 888 10|首次达到或超过第100名，即可获得以上奖励\n"
                                     "4|50|0 0 0 0 0 0 6 167 1 6 109 10|首次达到或超过第50名，即可获得以上奖励\n"
                                     "5|10|0 0 0 0 0 0 6 168 1 6 108 10|首次达到或超过第10名，即可获得以上奖励\n"
                                     "6|5|0 0 0 0 0 0 6 169 1 6 107 10|首次达到或超过第5名，即可获得以上奖励\n"
                                     "7|1|0 0 0 0 0 0 6 170 1 6 113 50|首次达到第1名，即可获得以上奖励")));

  std::vector<std::string> floors;
  for (int floor = 1; floor <= 50; ++floor) {
    // Merit starts at 300, then rises by 10 a floor, from 320 on floor 2 to 600 on floor 30, and
    // by 20 after that, up to 1000 on floor 50.
    const int merit = floor == 1 ? 300 : floor <= 30 ? 300 + 10 * floor : 600 + 20 * (floor - 30);
    const int bag = floor <= 10 ? 153 : floor <= 30 ? 152 : 151;
    // These conditions overlap on floor 1, and few is asked first, so it gets 3 bags. Floors 2 to
    // 5 get 4 and floors 6 to 10 get 5. The count starts again at 3 on floors 11 and 31, where the
    // better bags begin.
    const bool few = floor == 1 || (floor > 10 && floor <= 20) || (floor > 30 && floor <= 40);
    const bool some = floor <= 5 || (floor > 20 && floor <= 25) || (floor > 40 && floor <= 45);
    const int bags = few ? 3 : some ? 4 : 5;
    const char* bagName = bag == 153 ? "青铜福袋" : bag == 152 ? "白银福袋" : "黄金福袋";
    // The arguments are numbered because floor, merit and bags appear twice. Floor 31 becomes
    // merit 620 and three of item 151, once in the description and once in the reward.
    floors.push_back(fmt::format("{0}|0-1|天梯第{0}层奖励|功勋x{1} {2}x{3}|0 0 {1} 0 0 0 6 {4} {3}", floor, merit,
                                 bagName, bags, bag));
  }
  EXPECT_THAT(rows("BasicLadderReward", "ladder icon name desc reward"), ElementsAreArray(floors));

  std::vector<std::string> campLevels;
  const int campExp[] = {1500,     3000,     6000,     12000,    24000,    48000,   96000,   192000,
                         288000,   384000,   480000,   600000,   750000,   900000,  1200000, 1500000,
                         1900000,  2400000,  3000000,  3600000,  4800000,  6000000, 7200000, 9600000,
                         12000000, 15000000, 18000000, 24000000, 30000000, 36000000};
  // The list starts at index 0 and the levels at 1. It holds exactly 30 values, so the loop's
  // limit and the list have to change together.
  for (int level = 1; level <= 30; ++level) campLevels.push_back(fmt::format("{}|{}", level, campExp[level - 1]));
  EXPECT_THAT(rows("BasicCampExp", "level exp"), ElementsAreArray(campLevels));

  std::vector<std::string> legionLevels;
  for (int level = 1; level <= 10; ++level) {
    // The cost doubles from 1000 at level 1 to 256000 at level 9. Level 10 is the last and has a
    // fixed huge number instead. The member count runs from 20 to 29.
    legionLevels.push_back(fmt::format("{}|{}|{}", level, level < 10 ? 1000 << (level - 1) : 999999999, 19 + level));
  }
  EXPECT_THAT(rows("BasicJunTuanExp", "level exp number"), ElementsAreArray(legionLevels));

  std::vector<std::string> salaries;
  for (int level = 1; level <= 10; ++level) {
    for (int title = 1; title <= 4; ++title) {
      // Ids run through the four titles of a level before the next level starts. Level 2 with
      // title 3 has id 4 * 1 + 3 = 7, silver 60000 + 10000 - 10000 = 60000 and merit 1600 + 400 -
      // 400 = 1600.
      salaries.push_back(fmt::format("{}|{}|{}|20|{} 0 {} 0 0 0", 4 * (level - 1) + title, level, title,
                                     60000 + 10000 * (level - 1) - 5000 * (title - 1),
                                     1600 + 400 * (level - 1) - 200 * (title - 1)));
    }
  }
  EXPECT_THAT(rows("BasicJunTuanReward", "id guild_level title req_integral reward"), ElementsAreArray(salaries));

  // Only the first row is compared here and in the next check; at(0) throws on an empty table,
  // which fails the test.
  EXPECT_EQ(rows("BasicJunTuanShop", "id icon name desc req_number class change weeks").at(0),
            "1|0-1|10万银两|消耗10军团币可以兑换10万银两|10|4|100000 0 0 0 0 0|1");
  EXPECT_EQ(rows("BasicJunTuanSkills", "id skill_id level req_guild_level req_integral name effect desc").at(0),
            "1|1|0|1|60|血量强化|1 0|提升所有上阵英雄血量");
  // Of the bowl and the tower only the first two levels are fixed.
  std::vector<std::string> bowl = rows("BasicJuBaoPen", "level req_stone gold reward");
  // Cuts the list to the two rows that are compared. A shorter table would be padded with empty
  // texts and so fail the comparison.
  bowl.resize(2);
  EXPECT_THAT(bowl, ElementsAreArray(lines("0|120|24|0 0 0 0 0 0 6 108 1 6 109 1 6 152 1\n"
                                           "1|120|48|0 0 0 0 0 0 6 108 1 6 109 1 6 152 1")));
  std::vector<std::string> tower = rows("BasicTongQueTai", "level req_gold req_camp_level req_item honour");
  tower.resize(2);
  EXPECT_THAT(tower, ElementsAreArray(lines("0|1000|1|92 1 95 1 98 1|0\n1|1000|1|92 1 95 1 98 1|100")));
  EXPECT_THAT(log.reports(), IsEmpty());
}

TEST_F(FixedRows, TablesOfGiftsQuestsShopsVipAndFormations) {
  // A gift of a hero adds type, id and number after the six amounts, and its icon repeats the
  // hero's id: "1 12 1" goes with 12-1. Gifts of plain amounts share the icon 0-vip.
  EXPECT_THAT(rows("BasicLevelReward", "id req_level reward icon class"),
              ElementsAreArray(lines("1|5|0 0 0 0 0 0 1 12 1|12-1|2\n"
                                     "2|7|0 200 0 0 100 0|0-vip|4\n"
                                     "3|12|0 0 0 0 0 0 1 24 1|24-1|3\n"
                                     "4|14|0 0 0 0 0 0 1 28 1|28-1|3\n"
                                     "5|17|0 300 0 0 500 0|0-vip|4\n"
                                     "6|23|0 400 0 0 1100 0|0-vip|4\n"
                                     "7|28|0 0 0 0 0 0 1 70 1|70-1|4\n"
                                     "8|38|0 0 0 0 0 0 1 56 1|56-1|4\n"
                                     "9|48|0 0 0 0 0 0 1 69 1|69-1|4\n"
                                     "10|58|0 0 0 0 0 0 1 49 1|49-1|4\n"
                                     "11|68|0 0 0 0 0 0 1 64 1|64-1|4\n"
                                     "12|78|0 0 0 0 0 0 1 91 1|91-1|4")));
  EXPECT_THAT(rows("BasicDailyReward", "day type item_id number name desc"),
              ElementsAreArray(lines("1|6|153|3|签到1天|青铜福袋 * 3\n2|6|152|3|签到2天|白银福袋 * 3\n"
                                     "3|6|151|3|签到3天|黄金福袋 * 3\n4|6|109|3|签到4天|军令包 * 3\n"
                                     "5|6|107|3|签到5天|鸡腿 * 3\n6|9|0|5000|签到6天|功勋 * 5000\n"
                                     "7|8|0|200|签到7天|元宝 * 200")));
  EXPECT_THAT(
      rows("BasicQuestDaily", "id catalog name require level windows index icon desc reward"),
      ElementsAreArray(lines("1|1|完成普通副本征战10次|10|0|adventure|1|q-1|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "2|2|完成神秘宝藏征战3次|3|0|adventure|1|q-2|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "3|3|完成装备强化3次|3|0|equipment_list|1|q-3|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "4|4|完成竞技场挑战5次|5|6|arena|1|q-4|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "5|5|完成军机处任务5次|5|0|camp|1|q-5|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "6|6|完成捕捉坐骑2次|2|8|horse|2|q-6|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "7|7|解封秘策2次|2|0|mice_list|0|q-7|奖励银两5000 功勋200|5000 0 200 0 0 0\n"
                             "8|8|招募英雄5次|5|0|shop_list|1|q-8|奖励银两5000 功勋200|5000 0 200 0 0 0")));

  std::vector<std::string> market;
  for (const int weekday : {1, 2, 3}) {
    // Slot 4 takes its item and price from these lists by weekday, and slot 5 differs on weekday 2
    // only. The other four slots are the same on all three days.
    const int boxes[] = {167, 168, 169};
    const int prices[] = {1000, 1200, 1500};
    const std::pair<int, int> goods[] = {
        {160, 100}, {156, 210}, {155, 70}, {boxes[weekday - 1], prices[weekday - 1]}, {weekday == 2 ? 171 : 170, 500},
        {173, 70}};
    for (int sort = 1; sort <= 6; ++sort) {
      // The pairs hold item and then price, but the table has the price first, so second is
      // printed before first. Weekday 2, slot 4 gives "10|1|4|6|1200|1|168|2".
      market.push_back(fmt::format("{}|1|{}|6|{}|1|{}|{}", 6 * (weekday - 1) + sort, sort, goods[sort - 1].second,
                                   goods[sort - 1].first, weekday));
    }
  }
  EXPECT_THAT(rows("BasicBlackShop", "id catalog sort type sell number item_id weeks"), ElementsAreArray(market));

  std::vector<std::string> exchange;
  const std::tuple<int, int, int, int> offers[] = {
      {5, 6, 112, 1},  {10, 6, 151, 10}, {10, 6, 114, 10}, {15, 6, 113, 10}, {20, 6, 54, 10},  {20, 6, 55, 10},
      {20, 6, 44, 10}, {30, 10, 16, 1},  {50, 4, 125, 1},  {100, 4, 128, 1}, {100, 4, 133, 1}, {100, 4, 131, 1},
      {200, 2, 21, 1}, {200, 2, 24, 1},  {200, 2, 25, 1},  {300, 2, 50, 1},  {300, 2, 46, 1},  {300, 2, 52, 1},
      {400, 2, 74, 1}, {400, 2, 76, 1},  {400, 2, 73, 1},  {400, 2, 75, 1},  {500, 3, 5, 1},   {500, 3, 3, 1},
      {500, 3, 9, 1},  {1000, 3, 2, 1}};
  // The id is simply the position in the list, so inserting an offer shifts the ids after it. The
  // first becomes "1|4|5|0 0 0 0 0 0 6 112 1".
  for (int n = 1; const auto& [price, type, id, amount] : offers) {
    exchange.push_back(fmt::format("{}|4|{}|0 0 0 0 0 0 {} {} {}", n++, price, type, id, amount));
  }
  EXPECT_THAT(rows("BasicStoneShop", "id class req_number change"), ElementsAreArray(exchange));

  // The odds mirror each other around number 7, which has the lowest, 1.16: numbers 6 and 8 share
  // 1.2, and 2 and 12 share 2.
  EXPECT_THAT(rows("BasicOdds", "id number odd"),
              ElementsAreArray(lines("1|2|2\n2|3|1.5\n3|4|1.33\n4|5|1.25\n5|6|1.2\n6|7|1.16\n7|8|1.2\n8|9|1.25\n"
                                     "9|10|1.33\n10|11|1.5\n11|12|2")));
  // The ccRecoverAp tests rest on the last column: 2 purchases at level 1 and 40 at level 13.
  EXPECT_THAT(rows("BasicVip", "level exp buy_action_point"),
              ElementsAreArray(lines("0|0|1\n1|100|2\n2|500|3\n3|1000|5\n4|2000|7\n5|3000|9\n6|5000|12\n"
                                     "7|10000|15\n8|20000|18\n9|50000|21\n10|100000|24\n11|150000|30\n"
                                     "12|200000|35\n13|300000|40")));
  // Unlike BasicVip, this table has no row for level 0.
  std::vector<std::string> vipLevels;
  for (int level = 1; level <= 13; ++level) vipLevels.push_back(std::to_string(level));
  EXPECT_THAT(rows("BasicVipDesc", "level"), ElementsAreArray(vipLevels));
  EXPECT_EQ(rows("BasicMaps", "id group_id sort type show_loots gold exp battle_number action_point power").at(0),
            "1|1|1|0||50|60|100|1|694");
  EXPECT_THAT(rows("BasicTroops", "id troops"), ElementsAreArray(lines("1|3,3,4\n2|3,4,3\n3|4,3,3")));

  // Read by key, because the codes are names in an object here and one of them is "-1".
  const Json errors = table("BasicErrorMsg", TableShape::kKeyed);
  for (const auto& [code, text] : {std::pair{"-1", "主公，网络连接失败，请稍后再试！"},
                                   {"2", "数据库查询失败！"},
                                   {"3", "错误的参数！"},
                                   {"4", "未知错误！"},
                                   {"100", "主公，您要购买的道具未找到，无法购买！"}}) {
    EXPECT_EQ(errors[code].toText(), text) << code;
  }
  EXPECT_THAT(log.reports(), IsEmpty());
}

TEST_F(FixedRows, ContentHoldsWhatTheFixedRowsAndTheRulesName) {
  const auto count = [&](const std::string& name) { return items(name).size(); };
  for (const auto& [name, least] : {std::pair{"BasicHeros", 91},
                                    {"BasicSkills", 141},
                                    {"BasicEquip", 76},
                                    {"BasicMice", 16},
                                    {"BasicHorse", 9},
                                    {"BasicItems", 176},
                                    {"BasicExp", 79},
                                    {"BasicJuBaoPen", 66}}) {
    // These are lower bounds, so adding content does not break the test, while losing rows does.
    EXPECT_GE(count(name), least) << name;
  }
  EXPECT_EQ(count("BasicMapsDesc"), 30);

  const Json heroes = table("BasicHeros");
  std::set<int> grades;
  for (const Json& hero : heroes.items()) {
    EXPECT_EQ(hero["icon"].toText(), hero["id"].toText());
    grades.insert(hero["class"].toInt());
    // Only the lords are neither drawn nor pieced together from fragments.
    const bool lord = hero["id"].toInt() <= 4;
    if (lord) {
      // One sum tests both columns: with no negative values in them, it is 0 only when both are 0.
      EXPECT_EQ(hero["index"].toInt() + hero["item_id"].toInt(), 0) << hero["name"].toText();
    }
  }
  EXPECT_TRUE(grades.contains(4) && grades.contains(5));
  for (const Json& gift : items("BasicLevelReward")) {
    const std::vector<std::string> reward = split(gift["reward"].toText(), " ");
    // A reward of plain amounts splits into exactly six parts and is skipped. With more, part 6 is
    // the type and part 7 the id: "0 0 0 0 0 0 1 12 1" names hero 12, found at position 11 because
    // ids start at 1 and follow the row order.
    if (reward.size() > 6) {
      EXPECT_EQ(heroes.at(std::stoi(reward[7]) - 1)["class"], gift["class"]) << reward[7];
    }
  }
  // The start value lies above the limit, so an empty recipe table fails the check too.
  int earliestFusion = 999;
  for (const Json& recipe : items("BasicHeti")) earliestFusion = std::min(earliestFusion, recipe["req_level"].toInt());
  EXPECT_LE(earliestFusion, 18);

  // What the purchase popup may be asked to sell, and the packs that only the special offer lists.
  const std::vector<Json> goods = items("BasicItems");
  const auto priced = [](const Json& item) {
    // A stone price counts only if it is given as text and is above 0; for gold, being above 0 is
    // enough.
    return (item["price_stone"].isText() && item["price_stone"].toNumber() > 0) || item["price_gold"].toNumber() > 0;
  };
  for (const int pill : {111, 112, 113, 114}) EXPECT_TRUE(priced(goods.at(pill - 1))) << pill;
  for (const Json& item : goods) {
    // Items of type 3 name another item in use_id. That one must have a price, so that the popup
    // can sell it.
    if (item["type"].toInt() == 3) {
      EXPECT_TRUE(priced(goods.at(item["use_id"].toInt() - 1))) << item["use_id"].toText();
    }
  }
  for (const int pack : {132, 133, 134}) EXPECT_TRUE(goods.at(pack - 1)["sell"].isNull()) << pack;

  std::set<int> effectTypes;
  for (const std::string name : {"BasicSkills", "BasicMice"}) {
    for (const Json& row : items(name)) {
      EXPECT_THAT(row["class"].toInt(), testing::AllOf(testing::Ge(1), testing::Le(4))) << row["name"].toText();
      effectTypes.insert(row["type"].toInt());
      const std::size_t fragments = split(row["group"].toText(), " ").size();
      // A row without fragments is allowed; one that has them needs 3 to 5.
      if (fragments > 0) {
        EXPECT_THAT(fragments, testing::AllOf(testing::Ge(3), testing::Le(5))) << row["name"].toText();
      }
      if (name == "BasicMice") {
        EXPECT_TRUE(row["energy"].toInt() <= 10 && row["round"].toInt() > 0);
      }
    }
  }
  // The set was filled from both tables, so the 19 types are those of skills and stratagems taken
  // together.
  EXPECT_EQ(effectTypes.size(), 19);
  bool fourTalents = false;
  for (const Json& mount : items("BasicHorse")) {
    EXPECT_EQ(split(mount["attribute"].toText(), ",").size(), 1) << mount["name"].toText();
    // One horse of class 4 with room for four talents is enough; the flag stays set once such a
    // row has been seen.
    fourTalents = fourTalents || (mount["class"].toInt() == 4 && mount["genius_max"].toInt() == 4);
  }
  EXPECT_TRUE(fourTalents);

  std::map<int, std::vector<int>> chapters;
  for (const Json& stage : items("BasicMaps")) {
    // Stage types are added in table order, so back() below is the chapter's last stage. Each
    // chapter must have exactly one stage of type 3, and it must come last.
    chapters[stage["group_id"].toInt()].push_back(stage["type"].toInt());
    EXPECT_GT(stage["action_point"].toInt(), 0);
  }
  EXPECT_EQ(chapters.size(), 30);
  for (const auto& [chapter, types] : chapters) {
    EXPECT_LE(types.size(), 29);
    EXPECT_EQ(std::ranges::count(types, 3), 1) << chapter;
    EXPECT_EQ(types.back(), 3) << chapter;
  }

  // Counts the rows for each value of a column. The size of the result is the number of different
  // values, and each entry tells how many rows share one.
  const auto distinct = [&](const std::string& name, const std::string& column) {
    std::map<std::string, int> rowsOfEach;
    for (const Json& row : items(name)) ++rowsOfEach[row[column].toText()];
    return rowsOfEach;
  };
  EXPECT_EQ(distinct("BasicQuest", "catalog").size(), 25);
  for (const auto& [level, bosses] : distinct("BasicJunTuanBoss", "level")) EXPECT_EQ(bosses, 3) << level;
  EXPECT_EQ(distinct("BasicCampTask", "type").size(), 5);
  std::set<std::string> rewardIds;
  std::size_t rewardRows = 0;
  for (const Json& catalogue : items("BasicRewards", TableShape::kListsOfRows)) {
    for (const Json& row : catalogue.items()) rewardIds.insert(row["id"].toText());
    rewardRows += catalogue.items().size();
  }
  // A set drops repeats, so the two numbers agree only if no id occurs twice, even in different
  // catalogues.
  EXPECT_EQ(rewardIds.size(), rewardRows);
  EXPECT_EQ(items("BasicRewards", TableShape::kListsOfRows).size(), 10);
  EXPECT_EQ(items("BasicDailyConsumeGift", TableShape::kListsOfRows).size(), 7);
  EXPECT_TRUE(table("BasicErrorMsg", TableShape::kKeyed).has("1007"));
  EXPECT_THAT(log.reports(), IsEmpty());
}

}  // namespace
}  // namespace tripod
