/*
 * Checks the value rules of the data rows: how columns are read from JSON and written back, how a
 * description is filled, and what the lookups return at and beyond the edges of their tables. The
 * tests build small tables or JSON rows in place and share no state. The expected values can be
 * worked out by hand from those rows.
 */
#include <gmock/gmock.h>

#include "data/arena_rows.h"
#include "data/fields.h"
#include "data/flag_string.h"
#include "data/gear_rows.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/legion_rows.h"
#include "data/map_index.h"
#include "data/map_rows.h"
#include "data/pictures.h"
#include "data/reward_rows.h"
#include "data/skill_rows.h"

namespace tripod {
namespace {

using testing::ElementsAre;

TEST(FlagString, PadsWhenWrittenPastItsEnd) {
  FlagString flags("1");
  // Positions count from 1. Setting 4 on "1" fills places 2 and 3 with zeros, and setting 0
  // changes nothing.
  flags.set(4);
  flags.set(0);
  EXPECT_EQ(flags.text(), "1001");
  EXPECT_FALSE(flags.isSet(5));
  EXPECT_FALSE(flags.isSet(-1));
}

TEST(Pictures, AGradeThatDoesNotExistGetsTheNeutralFrame) {
  for (const int grade : {-1, 0, 99}) EXPECT_EQ(framePicture(grade), "ui_item_bg_3.png");
}

TEST(Fields, UpdatesOnlyWhatIsPresentAndWritesItBack) {
  MapRow stage{.id = 3, .name = "涿郡", .gold = 50};
  // Gold arrives as text and type as a number, and both are accepted. The null name leaves the old
  // one, and the absent id keeps its 3.
  updateRecord(stage, {{"gold", "70"}, {"name", Json()}, {"type", 3}, {"show_loots", "6 110,2 4"}});
  const Json written = writeRecord(stage, Numbers::kAsText);
  for (const auto& [column, text] :
       {std::pair{"id", "3"}, {"name", "涿郡"}, {"gold", "70"}, {"type", "3"}, {"show_loots", "6 110,2 4"}}) {
    EXPECT_EQ(written[column], Json(text)) << column;
  }
}

TEST(Fields, NullableColumnsCountOnlyAsText) {
  // Null and a number both mean none there; the same value written as text counts.
  for (const auto& [id, list, counts] :
       {std::tuple{Json(), Json(), false}, {Json(7), Json(7), false}, {Json("7"), Json("1 2 3"), true}}) {
    const auto equip = readRecord<EquipRow>({{"repair_equip", id}});
    const auto horse = readRecord<HorseRow>({{"change_id", id}});
    const auto item = readRecord<ItemRow>({{"use_id", id}, {"req_level", id}, {"price_stone", id}, {"sell", id}});
    const auto hero = readRecord<HeroRow>({{"sound", id}, {"relation_name1", id}, {"relation_condition1", list}});
    const auto move = readRecord<SkillRow>({{"effect1", list}, {"effect3", list}, {"attribute", list}});
    const auto stratagem = readRecord<MiceRow>({{"effect1", list}, {"effect3", list}});
    const auto soldier = readRecord<SoldierRow>({{"req_items", list}});
    const auto step = readRecord<HelpNavRow>({{"dialogue", list}, {"command", list}, {"window", list}});
    const auto stage = readRecord<MapRow>({{"icon", id}, {"show_loots", list}});
    const std::string what = list.toText("null");

    EXPECT_EQ(equip.repair_equip, counts ? 7 : 0) << what;
    EXPECT_EQ(horse.change_id, counts ? 7 : 0) << what;
    EXPECT_EQ(item.use_id + item.req_level + item.price_stone, counts ? 21 : 0) << what;
    EXPECT_EQ(item.sell == SaleCategory::kNone, !counts) << what;
    EXPECT_EQ(hero.sound.empty() && !hero.relations[0].exists() && hero.relations[0].condition.empty(), !counts)
        << what;
    EXPECT_EQ(move.effect1.empty() && move.effect3.empty() && move.attribute.empty(), !counts) << what;
    // A stratagem's first effect is not such a column: a number there is read as its text.
    EXPECT_EQ(stratagem.effect1.empty(), list.isNull()) << what;
    EXPECT_EQ(stratagem.effect3.empty(), !counts) << what;
    EXPECT_EQ(soldier.req_items.empty(), !counts) << what;
    EXPECT_EQ(step.dialogue.empty() && step.command.empty() && step.window.empty(), !counts) << what;
    EXPECT_EQ(stage.picture(), counts ? "items/7-1.png" : "items/1-1.png") << what;
    EXPECT_EQ(stage.show_loots.empty(), !counts) << what;
  }
}

TEST(Descriptions, AreFilledByEffectTypeAndNeverUsedAsAFormat) {
  for (const auto& [type, desc, filled] : {std::tuple{0, "%s %s", "12 %s"},
                                           {3, "%d%% %.2f", "12% 3.00"},
                                           {9, "%s %s %s", "12 3 "},
                                           {11, "%s %s %s", "12 3 0"},
                                           {18, "%s %s", "3 "},
                                           {1, "%n %9999s {} 5%伤 %s %", "%n %9999s {} 5%伤 12 %"},
                                           {19, "%s%%", "%s%%"}}) {
    // At level 2, "10 1" gives 10 + 2 * 1 = 12, and "3" stays 3. The type decides which effects go
    // in: 18 starts with the second, and 11 shows the empty third as 0 where 9 leaves it blank.
    // Type 19 fills nothing and keeps even %% as it stands.
    const Json row{{"type", type}, {"desc", desc}, {"effect1", "10 1"}, {"effect2", "3"}, {"effect3", ""}};
    EXPECT_EQ(readRecord<SkillRow>(row).fillDesc(2), filled) << type;
  }
}

TEST(Lookups, ScanTheirThresholds) {
  const Table<ArenaRow> brackets{{1, 5000, 500}, {5, 3000, 100}};
  EXPECT_EQ(arenaIncome(brackets, 0), std::nullopt);
  // Rank 4 is three places below the start of its bracket: 5000 - 3 * 500 = 3500.
  EXPECT_EQ(arenaIncome(brackets, 4), 3500);
  EXPECT_EQ(arenaIncome(brackets, 5), 3000);

  const Table<SkillExpRow> curve{{0, 0, 0, 0}, {60, 120, 240, 480}};
  // The 2 selects the second column, where level 2 needs 120. Experience beyond the last row stays
  // at the last level.
  EXPECT_EQ(levelForExp(curve, 2, 119), 1);
  EXPECT_EQ(levelForExp(curve, 2, 120), 2);
  EXPECT_EQ(levelForExp(curve, 5, 9999), 2);

  const Table<JunTuanRewardRow> salaries{{1, 1, 1}, {2, 1, 2}};
  EXPECT_EQ(legionSalary(salaries, 1, 1).id, 1);
  EXPECT_EQ(legionSalary(salaries, 11, 1).id, 2);
}

TEST(Lookups, BossWindowsRunFromEightInTheEvening) {
  const auto weekAt = [](int hour) {
    std::string bosses;
    for (int weekday = 0; weekday < 7; ++weekday) bosses += std::to_string(openBossNumber(weekday, hour));
    return bosses;
  };
  // Boss 1 opens on weekday 2 at 20 and is still open on weekday 3 at 19. Boss 3 opens on weekday
  // 6, so its window runs over the end of the week into weekday 0.
  EXPECT_EQ(weekAt(19), "3001020");
  EXPECT_EQ(weekAt(20), "0010203");
}

TEST(Lookups, ClaimableGiftsComeFirstAndClaimedOnesLast) {
  using enum ClaimState;
  // The results are places counted from 1, and places in the same state keep their order.
  EXPECT_THAT(claimOrder({kClaimed, kWaiting, kClaimable, kWaiting, kClaimable}), ElementsAre(3, 5, 2, 4, 1));
}

TEST(MapIndex, IsTheSameWhenBuiltTwice) {
  const Table<MapRow> stages{
      {.id = 1, .group_id = 1}, {.id = 2, .group_id = 1, .type = StageType::kTreasure}, {.id = 3, .group_id = 2}};
  MapIndex index;
  index.init(stages);
  // The second init has to replace the lists; adding to them would give group 1 four stages.
  index.init(stages);
  EXPECT_EQ(index.getListByGroupID(1).size(), 2);
  EXPECT_EQ(index.getListByGroupIDNoType3(1).size(), 1);
  EXPECT_TRUE(index.getListByGroupID(3).empty());
  EXPECT_EQ(index.currentChapter(1), 1);
  // Given 2, the last stage of group 1, the answer is already group 2, where stage 3 lies. No
  // stage follows 3, so the answer stays 2.
  EXPECT_EQ(index.currentChapter(2), 2);
  EXPECT_EQ(index.currentChapter(3), 2);
}

}  // namespace
}  // namespace tripod
