/*
 * Walks a veteran through quests, chat, arena, mail and the codex, checking both the texts on the
 * screen and the player's data. Each journey logs in for itself and depends on no other. Within a
 * journey the order counts, since an early step often makes what a later one reads, such as the
 * enhancing that completes a daily quest.
 */
#include "journeys/journey.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_quest.h"
#include "support/popups.h"

namespace tripod {
namespace {

/// Closes the gains of a claim, in whichever of the two popups they came.
void closeGains(Game& game) {
  game.until("the gains", [&] { return game.isVisible("get_item") || game.isVisible("items_list"); });
  game.wait(0.3);
  game.tap(game.isVisible("get_item") ? "get_item/btn_close_1" : "items_list/btn_close_1");
}

JOURNEY(AVeteranClaimsAMainStepAndADailyQuestAndFollowsAGoButton, Lord::kVeteran) {
  game.login();
  EXPECT_TRUE(game.isVisible("btn_question/img_tips"));
  game.tap("btn_question");
  awaitPopup(game, "quest_wnd");
  const std::string claimed = game.player().quest.info.main_quest_1.text();
  game.tap("quest_wnd/btn_get");
  closeGains(game);
  EXPECT_NE(game.player().quest.info.main_quest_1.text(), claimed);
  game.tap("quest_wnd/btn_close");

  // Enhancing is the daily action.
  game.tap("sv_buttons_2/btn_2");
  game.tap("btn_enchant_1key");
  game.tap("btn_ok");
  awaitMessage(game);
  game.tap("bottom/btn_1");
  game.until("btn_daily/img_tips");
  game.tap("btn_daily");
  awaitPopup(game, "quest_daily");
  EXPECT_EQ(game.text("quest_daily/lbl_name"), "完成装备强化3次");
  game.tap("quest_daily/btn_get");
  closeGains(game);
  EXPECT_TRUE(game.player().quest.info.daily_complete.isSet(3));
  EXPECT_FALSE(game.isVisible("btn_daily/img_tips"));

  // With the claimed quest gone from the top, the same button now belongs to a quest still to be
  // done, so it shows the go picture and leads to the adventure instead of paying out.
  EXPECT_EQ(game.find("quest_daily/btn_get/ImageView_1030_0_0").image(), "btn_text_go.png");
  EXPECT_EQ(game.text("quest_daily/lbl_name"), "完成普通副本征战10次");
  game.tap("quest_daily/btn_get");
  game.until("adventure");
}

JOURNEY(AVeteranTalksWithTheRivalsInChineseAndIsKeptOutOfTheLegionChannel, Lord::kVeteran) {
  game.login();
  game.until("the ticker", [&] { return !game.text("lbl_text1").empty(); });
  game.tap("btn_chat");
  game.until("chatroom");
  game.until("sv_items/lbl_text");

  game.compose("txt_input", "ni hao");
  // Text still being composed by the input method stays out of the field; the commit puts it
  // there.
  EXPECT_EQ(game.find("txt_input").text(), "");
  game.commit("txt_input", "你好");
  game.tap("btn_ok");
  game.until("pnl_right/lbl_text");
  EXPECT_EQ(game.text("pnl_right/lbl_text"), "你好");
  EXPECT_EQ(game.find("txt_input").text(), "");

  game.tap("btn_page3");
  EXPECT_EQ(awaitMessage(game), "主公，加入军团后才可在军团频道发言");
  game.tap("bottom/btn_1");
  game.until("main");
}

JOURNEY(AVeteranCollectsAMailReplaysHisArenaReportAndWatchesHisProvisionsRefill, Lord::kVeteran) {
  game.login();
  game.tap("bottom/btn_5");
  game.tap("contend/pnl_2");
  game.until("pnl_own");
  // The fight comes before the mail, whose arena report is replayed further down.
  game.tap("btn_fight");
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_result/btn_close");
  game.tap("pnl_result/btn_close");
  game.until("pnl_own");

  game.tap("bottom/btn_1");
  game.tap("pnl_role_info");
  awaitPopup(game, "role_info");
  const std::string left = game.text("role_info/lbl_junliang_time");
  EXPECT_THAT(left, testing::EndsWith("后恢复满"));
  // The line counts down to full provisions, so a second later it has to read differently.
  game.wait(1);
  EXPECT_NE(game.text("role_info/lbl_junliang_time"), left);
  game.tap("role_info/btn_close");

  game.tap("btn_mail");
  game.until("mail");
  game.tap("btn_page1");
  const Amount ingots = game.player().role.stone;
  game.tap("sv_items/btn_get");
  closeGains(game);
  EXPECT_GT(game.player().role.stone, ingots);
  EXPECT_FALSE(game.isVisible("sv_items/btn_get"));

  game.tap("btn_page2");
  EXPECT_EQ(game.text("sv_items/lbl_name"), "竞技场战报");
  game.tap("sv_items/btn_fight");
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_review/btn_close");
  game.tap("pnl_review/btn_close");
  game.until("mail");
  // The page in use has its button disabled, so this shows that closing the replay leads back to
  // the reports.
  EXPECT_FALSE(game.find("btn_page2").isEnabled());
}

JOURNEY(AVeteranPagesThroughTheCodex, Lord::kVeteran) {
  game.login();
  game.tap("sv_buttons_2/btn_7");
  game.until("issue");
  game.tap("btn_next");
  EXPECT_THAT(game.text("lbl_pages"), testing::StartsWith("2/"));
  // btn_page1 comes last, so that the name read next is from the first tab. Only the first switch
  // starts from page 2 and so shows the reset to page 1.
  for (const char* tab : {"btn_page2", "btn_page3", "btn_page4", "btn_page1"}) {
    game.tap(tab);
    EXPECT_THAT(game.text("lbl_pages"), testing::StartsWith("1/")) << tab;
  }
  const std::string hero = game.text("sv_items/lbl_name");
  game.tap("sv_items/img_bg");
  game.wait(0.5);
  EXPECT_EQ(game.text("lbl_name"), hero);
  game.tap("btn_close");
  game.tap("bottom/btn_1");
  game.until("main");
}

}  // namespace
}  // namespace tripod
