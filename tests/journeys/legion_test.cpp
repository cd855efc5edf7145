/*
 * Plays the legion from both sides: a lord who founds and runs his own, and one who joins a legion
 * already there and uses its halls, boss and war. Most deeds answer with a message box, which has
 * to be closed before the next tap. Applications and war rounds are settled by the realm as time
 * passes, so the journeys wait and then open the page again to see the outcome.
 */
#include "journeys/journey.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "model/role_troops.h"
#include "shell/window_names.h"
#include "support/replays.h"

namespace tripod {
namespace {

/// Wednesday 10:00 to 19:40 of the test clock's week, when the first round is near.
constexpr Seconds kToEveningOfWar = 9 * 3600 + 40 * 60;

// Goes by way of the home screen even from the legion page, so a second call opens the page anew.
void enterLegion(Game& game) {
  game.tap("bottom/btn_1");
  game.until("main");
  game.tap("btn_legion");
  game.until("juntuan");
  game.wait(1);
}

// Waits for the box first, so it also waits until the deed before it has been answered.
void closeBox(Game& game) {
  game.until("messagebox");
  game.tap("messagebox/btn_close");
}

JOURNEY(AVeteranFoundsALegionRunsItAndDismissesIt, Lord::kVeteran) {
  game.login();
  enterLegion(game);
  game.tap("btn_create");
  game.type("tf_name", "铁血营");
  game.tap("juntuan_create/btn_create");
  game.until("messagebox");
  game.tap("messagebox/btn_ok");
  game.until("juntuan");
  game.wait(1);
  // Asserted here and in the other journeys, because the legion's details are read through info
  // afterwards.
  ASSERT_TRUE(game.player().juntuan.info);
  EXPECT_EQ(game.text("pnl_info/lbl_name"), "铁血营");

  // Computer players have asked to join: two are taken in and one is sent away.
  game.tap("btn_list");
  game.until("juntuan_apply");
  game.tap("btn_agree");
  closeBox(game);
  game.tap("btn_agree");
  closeBox(game);
  game.tap("btn_refuse");
  closeBox(game);
  game.tap("juntuan_apply/btn_close");
  game.wait(1);
  // The founder and the two recruits make three; the refused applicant is not listed.
  ASSERT_EQ(game.player().juntuan.list.size(), 3);

  // The second row is the first recruit: promoted twice, demoted once, and the other one kicked.
  game.tap("pnl_member[2]/btn_manage");
  game.tap("btn_up");
  game.wait(1);
  EXPECT_EQ(game.text("juntuan_member/lbl_place"), "精英");
  game.tap("btn_up");
  game.wait(1);
  EXPECT_EQ(game.text("juntuan_member/lbl_place"), "副团长");
  game.tap("btn_down");
  game.wait(1);
  EXPECT_EQ(game.text("juntuan_member/lbl_place"), "精英");
  game.tap("juntuan_member/btn_close");
  game.wait(1);
  game.tap("pnl_member[3]/btn_manage");
  game.tap("btn_dismiss");
  // Two boxes follow each other: the first asks and needs btn_ok, the second reports the result.
  game.tap("messagebox/btn_ok");
  closeBox(game);
  // Three members less the one sent away leaves two. The shown count stood at 1 for the founder
  // alone, so the same deed takes it to 0.
  EXPECT_EQ(game.player().juntuan.list.size(), 2);
  // Accepting leaves the count shown until the next entry; kicking lowers it at once.
  EXPECT_EQ(game.player().juntuan.info->number, 0);

  game.tap("btn_setup");
  game.type("tf_notice", "每日上香");
  game.tap("btn_save");
  closeBox(game);
  EXPECT_EQ(game.player().juntuan.info->notice, "每日上香");

  game.tap("btn_setup");
  // On the setup page this button dissolves the legion instead of removing a member, and the lord
  // ends up on the home screen.
  game.tap("btn_dismiss");
  game.tap("messagebox/btn_ok");
  game.until("main");
  EXPECT_FALSE(game.player().juntuan.info);
}

JOURNEY(AVeteranJoinsAPlacedLegionAndSpendsHisContribution, Lord::kVeteran) {
  game.login();
  enterLegion(game);
  game.tap("btn_apply");
  closeBox(game);
  EXPECT_EQ(game.text("lbl_desc"), "当前申请军团：" + game.player().juntuan.apply_name);
  // The application is settled while these five minutes and ten seconds pass. Only after entering
  // again does the page show the lord as a member.
  game.wait(310);
  enterLegion(game);
  ASSERT_TRUE(game.player().juntuan.info);
  EXPECT_EQ(game.player().juntuan.info->title, 4);

  game.tap("tab_3");
  game.tap("pnl_item_1/btn_get");
  closeBox(game);
  for (int times = 0; times < 3; ++times) {
    game.tap("pnl_item_2/btn_get");
    closeBox(game);
  }
  game.tap("tab_2");
  game.tap("btn_shangxiang_1");
  closeBox(game);
  // One offering of incense rules out the others, so the second can no longer be chosen.
  EXPECT_FALSE(game.canTap("btn_shangxiang_2"));

  game.tap("tab_6");
  game.tap("btn_get");
  game.until("get_item");
  game.tap("get_item/btn_close_1");

  // Read before the upgrade, as the legion skill must strengthen the troops at once.
  const double before = game.player().troops.getPower();
  game.tap("tab_8");
  game.tap("btn_upgrade");
  closeBox(game);
  EXPECT_GT(game.player().troops.getPower(), before);
  EXPECT_EQ(game.player().role.guild_skills.at(1), 1);

  game.tap("tab_7");
  game.tap("btn_get");
  game.until("get_item");
  game.tap("get_item/btn_close_1");
  game.wait(1);
  // The button stays on the page after the reward is taken, so its state is checked and not its
  // presence.
  EXPECT_FALSE(game.find("btn_get").isEnabled());
}

JOURNEY(AVeteranFightsTheBossAndTheLegionWar, Lord::kVeteran) {
  game.login();
  enterLegion(game);
  game.tap("btn_apply");
  closeBox(game);
  game.wait(310);
  enterLegion(game);
  ASSERT_TRUE(game.player().juntuan.info);

  game.tap("tab_4");
  game.wait(1);
  game.tap("btn_fight");
  game.until(kBattleWindow);
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("juntuan");
  game.wait(1);
  game.tap("btn_ladder");
  game.until("juntuan_ladder");
  EXPECT_EQ(game.text("juntuan_ladder/lbl_title"), "伤害排行榜");
  game.tap("juntuan_ladder/btn_close");

  // Moves the realm from 10:00 to 19:40, so that the troops can be entered before the round is
  // fought.
  game.realm().advance(kToEveningOfWar);
  game.tap("tab_5");
  game.wait(1);
  game.tap("btn_update");
  closeBox(game);
  EXPECT_EQ(game.text("pnl_detail/lbl_state"), "当前状态：已更新");

  // 1300 seconds are 21 minutes and 40 seconds, which takes the clock from 19:40 past 20:01.
  game.wait(1300);
  // Leaving the tab and coming back builds the war page again, now with the round's result.
  game.tap("tab_4");
  game.tap("tab_5");
  game.wait(1);
  game.tap("btn_view");
  game.until("juntuan_tz_fight");
  game.tap("sv_right/pnl_member");
  game.until(kBattleWindow);
  skipReplay(game);
  game.tap("pnl_result/btn_close");
  game.until("juntuan");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("btn_8"));
  // The round shown is the lit one.
  Widget& rounds = *dynamic_cast<Widget*>(game.find("btn_8").parent());
  EXPECT_EQ(rounds.find("btn_8").image(), "tab_lit.png");
  EXPECT_TRUE(rounds.find("btn_8").isEnabled());
  // Choosing another round must light its tab and put out the old one.
  game.tap(rounds.find("btn_4"));
  EXPECT_EQ(rounds.find("btn_8").image(), "tab_normal.png");
  EXPECT_EQ(rounds.find("btn_4").image(), "tab_lit.png");
  // Tapping the lit tab again changes nothing that the next steps need. btn_8 is then chosen, so
  // that the round viewed below is the one already fought.
  game.tap(rounds.find("btn_4"));
  game.tap(rounds.find("btn_8"));

  game.tap("btn_view");
  game.until("juntuan_tz_fight");
  game.tap("btn_get");
  game.until("get_item");
  game.tap("get_item/btn_close_1");
  game.tap("btn_logs");
  game.until("juntuan_tz_log");
  game.tap("btn_review");
  game.until(kBattleWindow);
  // The battle window opens before its skip button is there, so both are awaited.
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_review");
  EXPECT_EQ(game.text("pnl_review/lbl_name_1"), game.player().role.char_name);
  game.tap("pnl_review/btn_close");
  game.until("juntuan");
  game.wait(1);

  game.tap("btn_ladder");
  game.until("juntuan_ladder");
  game.tap("juntuan_ladder/btn_close");
  game.wait(1);
  game.tap("btn_rule");
  game.until("juntuan_tz_rule");
  EXPECT_THAT(game.text("lbl_rule"), testing::HasSubstr("四强赛"));
}

}  // namespace
}  // namespace tripod
