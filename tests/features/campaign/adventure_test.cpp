/*
 * Plays through the campaign map as a lord would and checks what the rows, labels, popups and the
 * player's state then say. The fixture's enter() prepares the character on the realm's side and
 * logs in again, so that the client starts from that state. Several tests afterwards change the
 * client's Player directly to reach a limit quickly, while those that depend on the server's count
 * edit the realm and log in once more. Waits between a tap and a check give replies and animations
 * time to finish.
 */
#include "data/map_rows.h"
#include "data/tables.h"
#include "engine/widgets/table_view.h"
#include "features/campaign/stage_list.h"
#include "model/role_maps.h"
#include "realm/character.h"
#include "realm/newcomer.h"
#include "support/game.h"
#include "support/stages.h"

namespace tripod {
namespace {

class AdventureTest : public testing::Test {
 protected:
  /// Opens the map of a new lord who has won that many stages with three stars.
  void enter(int stagesWon, const Json& role = Json::record()) {
    // The order matters: the character is edited in the realm after the first entry, and the
    // second login brings the edited state to the client and opens the map.
    game.enterGame();
    game.realm().editCharacter([&](const realm::Character& character) {
      realm::skipLessons(character);
      realm::winStages(character, stagesWon);
      // Set last, so that the given fields win over what the two helpers may have written to them.
      character.role().set(role);
    });
    game.relogin("adventure");
  }

  /// A letter for each row of a chapter: header, stage, detail, reward, next chapter.
  std::string rows(int chapter) const {
    std::string letters;
    // The numeric value of the kind picks the letter, so the letters must stay in the order of the
    // enumerators.
    for (const StageListRow& row : stageListRows(game.player(), chapter, nullptr))
      letters += "HSDRN"[static_cast<int>(row.kind)];
    return letters;
  }

  Game game{Lord::kNewcomer};
};

TEST_F(AdventureTest, RowsFollowTheProgress) {
  enter(0);
  for (const auto& [cleared, expected] : std::map<int, std::string>{{0, "HS"},
                                                                    {kFirstBoss - 2, "HSSSSSSS"},
                                                                    {kFirstBoss - 1, "HSSSSSSSSSR"},
                                                                    {kFirstTreasure, "HSSSSSSSSSRN"}}) {
    game.player().role.map = cleared;
    EXPECT_EQ(rows(1), expected);
  }
  // With the whole table cleared the chapter stays at the last one, 30, which ends in its reward
  // row because no chapter follows.
  game.player().role.map = game.tables().BasicMaps.size();
  EXPECT_EQ(currentChapter(game.player()), 30);
  EXPECT_EQ(rows(30).back(), 'R');
}

TEST_F(AdventureTest, SweepLabelCountsWhatStaminaAndChallengesAllow) {
  enter(0);
  Player& player = game.player();
  struct Case {
    int stamina, cost, left;
    const char* label;
  };
  // The label shows the smallest of stamina / cost, the challenges left and 5. So 7 / 3 gives 2,
  // 30 / 3 = 10 is cut to 5, and a result of 0 gives no label. A cost of 0 must not divide and
  // leaves the cap of 5.
  for (const Case& c : {Case{7, 3, 10, "扫荡2次"},
                        {30, 3, 10, "扫荡5次"},
                        {30, 3, 2, "扫荡2次"},
                        {2, 3, 10, ""},
                        {30, 3, 0, ""},
                        {0, 0, 10, "扫荡5次"}}) {
    player.role.action_point = c.stamina;
    EXPECT_EQ(sweepLabel(player, {.group_id = 1, .sort = 40, .battle_number = c.left, .action_point = c.cost}),
              c.label);
  }
}

TEST_F(AdventureTest, ANewLordSeesOneStageAndNoDetailDuringTheGuide) {
  enter(0, {{"help_nav_step", 1}});
  EXPECT_EQ(game.findAll("pnl_item").size(), 1U);
  EXPECT_TRUE(game.find("pnl_chapter[2]/img_chapter").isGrey());
  // The tap on the grey chapter must change nothing: the name checked below is still that of the
  // first chapter's stage.
  game.tap("pnl_chapter[2]");
  game.tap("pnl_item");
  EXPECT_EQ(game.text("pnl_item/lbl_name"), "涿郡起兵");
  EXPECT_FALSE(game.isVisible("btn_fight_10"));
}

TEST_F(AdventureTest, AnEarlierChapterGivesItsRewardAndLeadsOn) {
  // With the first chapter finished the map opens on the second, whose first stage is checked here
  // before the drag to the right uncovers the earlier chapter.
  enter(kFirstTreasure);
  EXPECT_EQ(game.text("pnl_item/lbl_name"), "安喜县衙");
  game.drag({100, 845}, {500, 845});
  game.wait(2);
  EXPECT_TRUE(game.isVisible("img_dot"));
  game.tap("pnl_chapter");
  EXPECT_EQ(game.text("pnl_item/lbl_name"), "涿郡起兵");

  // The reward row is at the end of the list, so its button can be tapped only after scrolling.
  dynamic_cast<TableView&>(game.find("sv_items")).scrollToEnd();
  game.tap("btn_recover");
  EXPECT_EQ(game.player().role.action_point, 80);
  EXPECT_FALSE(game.isVisible("btn_recover") || game.isVisible("img_dot"));
  game.wait(1);
  game.tap("pnl_button/btn_fight");
  EXPECT_EQ(game.text("pnl_item/lbl_name"), "安喜县衙");
}

TEST_F(AdventureTest, ASweepLevelsUpAndItsWaitCanBeBoughtOff) {
  enter(1);
  game.tap("pnl_item");
  EXPECT_EQ(game.text("lbl_times"), "扫荡5次");
  game.tap("btn_fight_10");
  EXPECT_EQ(game.text("level_up/lbl_level"), "Lv.3");
  EXPECT_EQ(game.text("saodang/lbl_heros_1"), game.player().role.char_name + " +60");
  EXPECT_EQ(game.text("saodang/lbl_heros_2"), "");
  game.tap("btn_share");
  game.wait(0.5);
  EXPECT_EQ(game.find("img_show").image(), "images/level_up/level_up_leitai.png");
  EXPECT_FALSE(game.isVisible("saodang"));

  // Equal gold after a new login shows that what the client credited for the sweep matches what
  // the realm stored.
  const Amount gold = game.player().role.gold;
  game.relogin("adventure");
  EXPECT_EQ(game.player().role.gold, gold);
  game.tap("pnl_item");
  EXPECT_EQ(game.text("pnl_detail_small/lbl_amount"), "5/100");
  // Leaves 190 seconds of the wait. After one more second the label is still within 0:03, so only
  // its beginning is compared.
  game.skipTime(game.player().role.sweeping_stamp - game.player().now() - 190);
  game.wait(1);
  EXPECT_THAT(game.text("lbl_times"), testing::StartsWith("0:03:"));
  game.tap("btn_fight_10");
  EXPECT_EQ(game.text("messagebox/lbl_msg"), "可以花费2元宝清空扫荡CD，是否清空？");
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_times"), "扫荡5次");
}

TEST_F(AdventureTest, ASweepThatEndsElsewhereCreditsItsRunsAndShowsNothing) {
  enter(1);
  game.tap("pnl_item");
  // Holding the reply lets the window change while the sweep is still under way. The later stamp
  // then proves that the reply was applied to the player.
  game.network().hold("map.sweeping");
  game.tap("btn_fight_10");
  game.open("main");
  const auto stamp = game.player().role.sweeping_stamp;
  game.network().release();
  game.wait(0.5);
  EXPECT_GT(game.player().role.sweeping_stamp, stamp);
  EXPECT_FALSE(game.isVisible("saodang") || game.isVisible("level_up"));
}

TEST_F(AdventureTest, ButtonsSayWhatIsLacking) {
  enter(1);
  Player& player = game.player();
  game.tap("pnl_item");
  player.maps.record(1).stars.set(1, 2);
  game.tap("btn_fight_10");
  EXPECT_EQ(game.closeMessage(), "3星通关后才可扫荡！");

  // Three stars lift the previous refusal, and 100 used challenges exhaust the stage's limit of
  // 100, so that now only the challenges are lacking.
  player.maps.record(1) = {.stars = FlagString("3"), .battle_number = {100}};
  for (const char* button : {"btn_fight", "btn_fight_10"}) {
    game.tap(button);
    EXPECT_EQ(game.closeMessage(), "挑战次数不足！");
  }

  player.maps.record(1).battle_number = {};
  player.role.action_point = 0;
  player.role.ap_stamp = player.now();
  for (const char* button : {"btn_fight", "btn_fight_10"}) {
    game.tap(button);
    game.tap("recover_ap/btn_close");
  }
  // Counts cannot be negative, so a sum of 0 proves that neither request was sent: the refusals
  // above come from the client alone.
  EXPECT_EQ(game.network().count("map.combat_1") + game.network().count("map.sweeping"), 0);
}

TEST_F(AdventureTest, AUsedUpTreasureStageOffersAReset) {
  enter(kFirstBoss, {{"vip", 3}});
  game.realm().editCharacter([](const realm::Character& character) {
    // Three fights today use up the treasure stage, which makes its button show the price of a
    // reset after the login.
    character.today("map").child(1).setNumber("battle_number", kFirstTreasure, 3);
  });
  game.relogin("adventure");
  EXPECT_TRUE(game.isVisible("btn_ts/img_price"));
  game.tap("btn_ts");
  EXPECT_EQ(game.text("messagebox/lbl_msg"), "重置挑战次数需要花费50，当前可以重置2次，是否重置？");
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("btn_ts/img_price"));
  EXPECT_EQ(game.player().role.map_reset, 1);
  game.tap("pnl_item_2");
  EXPECT_EQ(game.text("pnl_item1/lbl_name"), "青铜福袋");
}

}  // namespace
}  // namespace tripod
