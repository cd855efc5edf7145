/*
 * Checks the legion window and its popups: members and titles, applications, skills, the boss, the
 * war and the ranking. Most tests script replies, enter through enterAs with a chosen title, then
 * tap or call JunTuanProxy and compare both the widgets and the player's legion data. Replies have
 * to be scripted before the action that requests them, and a held reply lets a test change the
 * screen before it arrives. Two percent functions are checked directly, without a game.
 */
#include <algorithm>
#include <functional>
#include <vector>
#include "engine/stage.h"
#include "engine/widgets/loading_bar.h"

#include "features/legion/juntuan_tz_fight.h"
#include "features/legion/juntuan_window.h"
#include "features/legion/ui_juntuan_fb.h"
#include "model/config.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/loading.h"
#include "shell/window_factory.h"
#include "shell/window_names.h"
#include "support/game.h"

namespace tripod {
namespace {

// Titles run from 1, the leader, down to 4, the newest recruit. The 100 of integral is the
// contribution that the skill test expects to find unchanged.
Json member(Guid guid, int title, const std::string& name) {
  return {{"playerguid", guid}, {"char_name", name}, {"level", 30},     {"power", 1000},
          {"hero_id", 5},       {"title", title},    {"integral", 100}, {"integral_max", 300}};
}

/// The entry load, as the home's legion building starts it.
void enterLegion(Game& game) {
  // Only starts the load. The window opens once the replies have come, so anything scripted for
  // the entry must be in place before this call.
  game.get<JunTuanProxy>().getInfo();
  game.until("juntuan");
  game.wait(1);
}

/// Opens the legion as a member of that title, with one other member of the title `theirs`.
void enterAs(Game& game, int title, int theirs = 4) {
  game.player().role.first_guide = FlagString("1111111111");
  // The player is listed first, so pnl_member[1] is the player's own row and pnl_member[2] that of
  // member 101.
  const Guid own = game.player().role.guid;
  game.network().answer(
      "guild.getInfo",
      {{"info", {{"id", 3}, {"guild_name", "虎豹骑"}, {"level", 10}, {"exp", 1}, {"number", 5}, {"title", title}}}});
  game.network().answer("guild.getMembers",
                        {{"list", Json::list({member(own, title, "我"), member(101, theirs, "甲")})}});
  game.network().answer("guild.getApplyAmount", {{"amount", 0}});
  enterLegion(game);
}

// Lists the buttons that can be tapped, without their "btn_" prefix. A space follows each of the
// three whether it shows or not, so "up  dismiss " means that only the middle one is absent and
// three spaces mean none.
std::string buttons(Game& game) {
  std::string shown;
  for (const char* button : {"btn_up", "btn_down", "btn_dismiss"}) {
    if (game.canTap(std::string("juntuan_member/") + button)) shown += button + 4;
    shown += ' ';
  }
  return shown;
}

TEST(Legion, TheMemberPopupOffersWhatTheTitlesAllow) {
  Game game(Lord::kVeteran);
  game.enterGame();
  // The guide waits for each management popup to close.
  const Scope scope;
  int closed = 0;
  game.client().stage().notifications().observe(scope, "juntuan_create_close", [&] { ++closed; });
  // One pairing of titles and the buttons expected for it, in the format that buttons() returns.
  struct Case {
    int mine;
    int theirs;
    /// 1 the player's own row, 2 the other member's.
    int row;
    const char* offered;
  };
  // A title acts only on those below it. The leader may raise or lower a deputy, but cannot lower
  // a title 4, which is the last. A deputy cannot raise a title 3 to the deputy's own rank, and
  // nobody acts on their own row.
  for (const Case& each :
       {Case{1, 2, 2, "up down dismiss "}, Case{1, 4, 2, "up  dismiss "}, Case{2, 3, 2, " down dismiss "},
        Case{2, 4, 2, "up  dismiss "}, Case{2, 1, 2, "   "}, Case{2, 2, 2, "   "}, Case{1, 4, 1, "   "}}) {
    enterAs(game, each.mine, each.theirs);
    EXPECT_EQ(game.text("pnl_info/lbl_amount"), "5/29");
    EXPECT_EQ(game.text("pnl_info/lbl_exp"), "999999998");
    game.tap(fmt::format("pnl_member[{}]/btn_manage", each.row));
    EXPECT_EQ(buttons(game), each.offered) << each.mine << " on " << each.theirs << ", row " << each.row;
    game.tap("juntuan_member/btn_close");
    game.wait(1);
  }
  // Seven cases, each closing the popup once, must give exactly seven notices.
  EXPECT_EQ(closed, 7);
}

// So that they are decoded while the home screen waits for the entry load.
TEST(Legion, ForeseesTheTabsThatItWillList) {
  Game game;
  game.enterGame();
  // An empty record is enough to count as a legion member, so the tabs can be foreseen before any
  // reply has come.
  game.player().juntuan.info = LegionInfo{};
  const std::vector<std::string> foreseen = game.get<JuntuanWindow>().foreseenPictures();
  enterAs(game, 1);
  for (int tab = 1; tab <= 9; ++tab) {
    const std::string picture = game.client().stage().root().find(fmt::format("tab_{}/btn", tab)).image();
    // Exactly one: a tab picture must be neither left out nor listed twice.
    EXPECT_EQ(std::ranges::count(foreseen, picture), 1) << picture;
  }
}

TEST(Legion, TheMemberPopupTellsTheGuideWhenItHasClosed) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 1, 4);
  int closed = 0;
  const Scope listening;
  game.client().stage().notifications().observe(listening, "juntuan_create_close", [&] { ++closed; });
  game.tap("pnl_member[2]/btn_manage");
  // The notice belongs to the closing, so none may come while the popup is still open.
  EXPECT_EQ(closed, 0);
  game.tap("juntuan_member/btn_close");
  game.wait(1);
  EXPECT_EQ(closed, 1);
}

TEST(Legion, AMembersPortraitShowsTheirLineup) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  EXPECT_EQ(game.find("pnl_member[2]/img_head/img_picture").image(), "items/5-1.png");
  game.tap("pnl_member[2]/img_head");
  // The lineup is asked for by the member's guid, not by the row number or the hero shown.
  EXPECT_EQ(game.network().lastBody("friends.look")["d_guid"], Json(101));
}

TEST(Legion, ARecruitQuitsFromTheMainPageAndTheHomeLeavesTheSkillsOut) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  EXPECT_FALSE(game.isVisible("btn_list"));
  EXPECT_FALSE(game.isVisible("btn_manage"));
  // An empty record is enough for success. The legion data must then be dropped as the home screen
  // returns.
  game.network().answer("guild.quit", Json::record());
  game.tap("btn_setup");
  EXPECT_EQ(game.text("messagebox/lbl_msg"), "主公，退出军团后不可恢复，确定要退出军团吗？");
  game.tap("messagebox/btn_ok");
  game.until("main");
  EXPECT_FALSE(game.player().juntuan.info);
}

TEST(Legion, AKickReadByTheChatUnderABattleLeavesOnlyTheListOnReturn) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  game.tap("tab_4");
  // Takes the legion away behind the window's back, while a tab that only members have is open.
  game.player().juntuan.info.reset();
  // Asks for page 3, which a player without a legion does not have. The window must fall back to
  // the list and its apply button.
  game.open("juntuan", PageParams{3});
  game.wait(1);
  EXPECT_TRUE(game.isVisible("tab_1"));
  EXPECT_FALSE(game.isVisible("tab_2"));
  EXPECT_TRUE(game.isVisible("btn_apply"));
}

TEST(Legion, TheListTakesTheApplicationAsGiven) {
  Game game(Lord::kVeteran);
  game.enterGame();
  // A stale application. The reply names the legion but carries no apply_id, so the id must drop
  // to 0 and the description must go with it.
  game.player().juntuan.apply_id = 4;
  game.player().juntuan.apply_name = "旧军团";
  game.network().answer("guild.getList", {{"list", Json::list()}, {"apply_name", "旧军团"}});
  enterLegion(game);
  EXPECT_EQ(game.player().juntuan.apply_id, 0);
  EXPECT_EQ(game.text("lbl_desc"), "");

  // A touch on the search field or on the new legion's name starts it afresh.
  game.type("tf_search", "虎");
  game.tap("tf_search");
  EXPECT_EQ(game.text("tf_search"), "");

  // A search offers the whole list again, which comes back as a plain list request without the busy overlay.
  game.type("tf_search", "虎");
  game.tap("btn_search");
  game.wait(1);
  EXPECT_EQ(game.network().lastBody("guild.getList")["guild_name"], "虎");
  // Held so that the overlay and the button can be checked while the request is still under way.
  game.network().hold("guild.getList");
  game.tap("btn_show_all");
  game.frames(2);
  EXPECT_FALSE(game.get<Loading>().display());
  // The earlier search word must not be sent again, or the whole list would stay filtered.
  EXPECT_TRUE(game.network().lastBody("guild.getList")["guild_name"].isNull());
  EXPECT_FALSE(game.isVisible("btn_show_all"));
  game.network().release();
  game.wait(1);
  game.tap("btn_create");
  game.type("tf_name", "铁血营");
  game.tap("tf_name");
  EXPECT_EQ(game.text("tf_name"), "");
}

TEST(Legion, ReplyFaultsChangeNothingThatTheyDoNotCarry) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  // A skill beyond its last level leaves the list, and the others keep their pictures. A raise without the
  // contribution left keeps the one shown; a boss fight without a record opens no battle.
  game.player().role.guild_skills = NumberList::parse("999 0 0 0 0");
  game.network().answer("guild.skillUp", {{"guild_skills", "999 1 0 0 0"}});
  // Going through tab_6 makes tab_8 build its list anew from the changed skill levels.
  for (const char* tab : {"tab_6", "tab_8"}) game.tap(tab);
  game.tap("btn_upgrade");
  game.tap("messagebox/btn_close");
  // The reply to the raise carries skill levels but no contribution, so the stored 100 must stay.
  EXPECT_EQ(game.player().juntuan.member(game.player().role.guid)->integral, 100);
  // The first row now shows skill 2. The picture goes by the skill's own number, so dropping skill
  // 1 must not shift it.
  EXPECT_EQ(game.find("pnl_item/img_head/img_picture").image(), "images/juntuan_skills/guild_skill_2.png");
  // A short list of levels lists only the skills it names.
  game.player().role.guild_skills = NumberList::parse("0 0");
  for (const char* tab : {"tab_6", "tab_8"}) game.tap(tab);
  EXPECT_EQ(game.findAll("btn_upgrade").size(), 2);

  game.network().answer("guild.get_fb", {{"info", {{"boss_id", 1}, {"boss_level", 1}, {"boss", "1 0,2 0"}}}});
  // This reply has a stamp but no battle record. The stamp is still stored, though the window
  // stays where it is.
  game.network().answer("guild.boss", {{"boss_stamp", 5}});
  game.tap("tab_4");
  game.wait(1);
  EXPECT_EQ(dynamic_cast<LoadingBar&>(game.find("pnl_bar/bar_hp")).percent(), 100);
  game.tap("btn_fight");
  game.wait(1);
  EXPECT_EQ(game.window(), "juntuan");
  EXPECT_EQ(game.player().juntuan.info->boss_stamp, 5);
}

// The count is taken wherever the reply carries it, even beside an error, and kept where it does not.
TEST(Legion, AnOfficerTakesThePendingApplicationsWhereverTheReplyCountsThem) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 2);
  // The error and the count come together: the count must be stored and no message box may open.
  game.network().answer("guild.getApplyAmount", {{"errorno", 5}, {"amount", 2}});
  game.get<JunTuanProxy>().getApplyAmount();
  game.wait(1);
  EXPECT_EQ(game.player().juntuan.apply_amount, 2);
  EXPECT_FALSE(game.isVisible("messagebox"));
  game.network().answer("guild.getApplyAmount", Json::record());
  game.get<JunTuanProxy>().getApplyAmount();
  game.wait(1);
  EXPECT_EQ(game.player().juntuan.apply_amount, 2);
}

TEST(Legion, HealthBarsCountInWholePercents) {
  // Damage or rounding never takes the result outside 0 to 100. A total of 999 out of 1,000 gives
  // 99, as fractions are cut off, and the entry "3", which has no health number, adds nothing. A
  // total of zero reads as full, and so does a full health of zero.
  const auto boss = [](const char* text, Amount full) { return bossHealthPercent(InstanceString::parse(text), full); };
  EXPECT_EQ(boss("1 500", 1000), 50);
  EXPECT_EQ(boss("1 0,2 0", 1000), 100);
  EXPECT_EQ(boss("1 999,3", 1000), 99);
  EXPECT_EQ(boss("1 2 3,1 10", 1000), 1);
  EXPECT_EQ(boss("1 5000", 1000), 100);
  EXPECT_EQ(boss("1 5", 0), 100);

  // The troops' numbers are summed: 10 and 20 out of 90 give 33, and the double space changes
  // nothing. Unlike the boss, a full health of zero gives 0 here, and a troop that is out reads 0
  // whatever it has left.
  const auto war = [](const char* hp, Amount full, int out) {
    return warHealthPercent({.troop_hp = hp, .troop_hp_all = full, .war_out = out});
  };
  EXPECT_EQ(war("10  20", 90, 0), 33);
  EXPECT_EQ(war("10 20", 0, 0), 0);
  EXPECT_EQ(war("100", 90, 0), 100);
  EXPECT_EQ(war("100", 90, 1), 0);
  // A number too large for any integer type must end at 100 and not wrap round to something small
  // or negative.
  EXPECT_EQ(war("99999999999999999999999 5", 90, 0), 100);
  // The sum is -30, which is held at 0.
  EXPECT_EQ(war("-50 20", 90, 0), 0);
}

TEST(Legion, TheWarShowsAPowerBeyondAnyCountAsTheLargestItHolds) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  // One power is a floating number far beyond 64 bits, the other a text one above the largest
  // signed 64-bit value. Both must end at the same cap, 1000000000000000.
  const Json fight{{"id", 1},        {"rank", 1},      {"is_over", 1},
                   {"win", 1},       {"a_name", "甲"}, {"a_power", 1e300},
                   {"d_name", "乙"}, {"d_level", 3},   {"d_power", "9223372036854775808"}};
  game.network().answer("guild.getWarLog", {{"list", Json::list({fight})}, {"in_id", 0}});
  game.tap("tab_5");
  game.wait(1);
  EXPECT_EQ(game.text("pnl_left/lbl_power"), "1000000000000000");
  EXPECT_EQ(game.text("pnl_right/lbl_power"), "1000000000000000");
}

TEST(Legion, TheRankingLaysTheChampionsBadgesOverTheirPortraits) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  const auto legion = [](int id, const char* name, double power) {
    return Json{{"id", id}, {"guild_name", name}, {"level", 5}, {"power", power}, {"ladder", id}, {"hero_id", 5}};
  };
  // last_1 and last_2 name legions 2 and 1, so two of the three rows carry a badge and the third
  // has none.
  game.network().answer(
      "guild.power_ladder",
      {{"last_1", 2},
       {"last_2", 1},
       {"list", Json::list({legion(1, "虎豹骑", 3000), legion(2, "白马义从", 2000), legion(3, "陷阵营", 1000)})}});
  game.get<JunTuanProxy>().power_ladder();
  game.until("juntuan_ladder/pnl_item");
  const std::vector<Widget*> badges = game.findAll("juntuan_ladder/img_badge");
  ASSERT_EQ(badges.size(), 2U);
  for (const Widget* badge : badges) {
    const Widget& row = *dynamic_cast<const Widget*>(badge->parent());
    const auto& children = row.children();
    // Gives a widget's position among its siblings, which decides which one is drawn on top when
    // their z is equal.
    const auto at = [&](const Widget& child) {
      return std::ranges::find_if(children, [&](const auto& each) { return each.get() == &child; }) - children.begin();
    };
    const Widget& head = row.find("pnl_head");
    // The order only matters if the two overlap, so this is checked before it.
    EXPECT_TRUE(badge->worldBox().intersects(head.worldBox()));
    EXPECT_TRUE(badge->z() > head.z() || (badge->z() == head.z() && at(*badge) > at(head))) << "under the portrait";
  }
}

// The new titles come from the reply; the popup closes only when the player's own title has changed.
TEST(Legion, PassingTheLeadershipAsksFirstAndClosesTheMemberPopup) {
  Game game(Lord::kVeteran);
  game.enterGame();
  // Raising a deputy would make them leader and cost the player the title, which is why this raise
  // asks first.
  enterAs(game, 1, 2);
  game.tap("pnl_member[2]/btn_manage");
  game.tap("btn_up");
  EXPECT_EQ(game.text("messagebox/lbl_msg"), "是否确定更换军团长？");
  // Here d_title is the other member's new title and title the player's own. The second is what
  // closes the popup.
  game.network().answer("guild.titleUp", {{"d_guid", 101}, {"d_title", 1}, {"title", 2}});
  game.tap("messagebox/btn_ok");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("juntuan_member"));
  EXPECT_EQ(game.player().juntuan.info->title, 2);
  EXPECT_EQ(game.player().juntuan.member(game.player().role.guid)->title, 2);
  EXPECT_EQ(game.text("pnl_member[2]/lbl_place"), "团长");
  EXPECT_EQ(game.text("pnl_member/lbl_place"), "副团长");

  // Enters again as leader over a title 4. This time the reply has no title for the player, so the
  // popup stays open and shows the member's new place.
  enterAs(game, 1, 4);
  game.tap("pnl_member[2]/btn_manage");
  game.network().answer("guild.titleUp", {{"d_guid", 101}, {"d_title", 3}});
  game.tap("btn_up");
  game.wait(1);
  EXPECT_TRUE(game.isVisible("juntuan_member"));
  EXPECT_EQ(game.text("juntuan_member/lbl_place"), "精英");
  game.network().answer("guild.titleDown", {{"d_guid", 101}, {"d_title", 4}});
  game.tap("btn_down");
  game.wait(1);
  EXPECT_EQ(game.text("juntuan_member/lbl_place"), "新丁");

  // A member who has left the list leaves no one to act on: the popup closes at its next redraw.
  std::erase_if(game.player().juntuan.list, [](const LegionMember& member) { return member.playerguid == 101; });
  game.network().answer("guild.titleDown", {{"d_guid", 101}, {"d_title", 4}});
  game.get<JunTuanProxy>().titleDown(101);
  game.wait(1);
  EXPECT_FALSE(game.isVisible("juntuan_member"));
}

// The cool-down holds to its last second: a foe touched then is not attacked; a second later he is.
TEST(Legion, AWarFoeTouchedAtTheLastSecondOfTheCoolDownIsNotAttacked) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 1);
  const Json foe{{"guild_id", 9},     {"playerguid", 55},   {"char_name", "敌"}, {"power", 10}, {"win_times", 2},
                 {"troop_hp", "5 5"}, {"troop_hp_all", 20}, {"war_out", 0},      {"hero_id", 5}};
  // The foe is the only entry of d_list, which fills the right side of the popup.
  game.network().answer("guild.getWarFightList", {{"id", 2}, {"a_list", Json::list()}, {"d_list", Json::list({foe})}});
  // Leaves 3,600 seconds of the cool-down. The second spent waiting below makes it 0:59:59.
  game.player().juntuan.info->war_stamp = game.player().now() - game.player().config.guild_tz_stamp + 3600;
  game.get<JunTuanProxy>().getWarFightList(2);
  game.until("juntuan_tz_fight");
  game.wait(1);
  EXPECT_EQ(game.text("juntuan_tz_fight/lbl_time"), "战斗冷却时间：0:59:59");
  // The time passed now equals the cool-down exactly, with zero seconds left, and that must still
  // count as cooling down.
  game.player().juntuan.info->war_stamp = game.player().now() - game.player().config.guild_tz_stamp;
  game.tap("juntuan_tz_fight/sv_right/pnl_member");
  EXPECT_EQ(game.closeMessage(), "战斗还在冷却中！");
  EXPECT_EQ(game.text("sv_right/pnl_member/lbl_kill"), "击杀：2");
  // Troops of 5 and 5 out of 20 are half the full health.
  EXPECT_EQ(dynamic_cast<LoadingBar&>(game.find("sv_right/pnl_member/bar_hp")).percent(), 50);
  // A second later it is over, and the touch attacks.
  --game.player().juntuan.info->war_stamp;
  // Again a reply with a stamp and no battle record: the popup closes and the stamp is kept.
  game.network().answer("guild.fight", {{"war_stamp", 7}});
  game.tap("juntuan_tz_fight/sv_right/pnl_member");
  game.wait(1);
  EXPECT_EQ(game.network().lastBody("guild.fight")["d_guid"], Json(55));
  EXPECT_FALSE(game.isVisible("juntuan_tz_fight"));
  EXPECT_EQ(game.player().juntuan.info->war_stamp, 7);
}

// A bracket of seven: the last legion has a bye, which the participant reads as its opponent.
TEST(Legion, AnOddLastLegionOfTheBracketHasABye) {
  Game game(Lord::kVeteran);
  game.enterGame();
  enterAs(game, 4);
  Json bracket = Json::list();
  // The seventh entry gets guild_id 3, the id that enterAs gives the player's own legion. Pairs
  // are taken in order, 1 with 2, 3 with 4 and 5 with 6, so 7 is left without an opponent.
  for (int i = 1; i <= 7; ++i) {
    bracket.push(Json{
        {"guild_id", i == 7 ? 3 : 10 + i}, {"guild_name", fmt::format("团{}", i)}, {"power", 100 * i}, {"level", i}});
  }
  game.network().answer("guild.getWarLog", {{"list", Json::list()}, {"is_in", 1}, {"war_list", bracket}});
  game.tap("tab_5");
  game.wait(1);
  EXPECT_EQ(game.text("pnl_detail/lbl_desc"), "本轮对战军团：轮空");
  EXPECT_EQ(game.text("pnl_detail/lbl_state"), "当前状态：未更新");
  // An update whose refresh brings no result still shows the state that it has set.
  game.network().answer("guild.save_war", Json::record());
  // A raw answer with error code 0 and no result at all. The state must come from the successful
  // save, not from this refresh.
  game.network().answerText("guild.getWarLog", R"({"error":{"code":0,"msg":""}})");
  game.tap("btn_update");
  game.wait(1);
  EXPECT_EQ(game.closeMessage(), "更新参战状态成功！");
  EXPECT_EQ(game.text("pnl_detail/lbl_state"), "当前状态：已更新");
  // With is_in at 0 the player only looks on: the detail panel goes and the bracket is listed
  // instead.
  game.network().answer("guild.getWarLog", {{"list", Json::list()}, {"is_in", 0}, {"war_list", bracket}});
  // The tab is left and opened again so that the war log is requested with the new reply in place.
  game.tap("tab_6");
  game.tap("tab_5");
  game.wait(1);
  EXPECT_FALSE(game.isVisible("pnl_detail"));
  // Seven legions make four rows. The right side of the last one shows the bye with level 1, power
  // 0 and no view button.
  EXPECT_EQ(game.findAll("pnl_item").size(), 4U);
  EXPECT_EQ(game.text("pnl_item[4]/pnl_right/lbl_name"), "轮空");
  EXPECT_EQ(game.text("pnl_item[4]/pnl_right/lbl_level"), "Lv.1");
  EXPECT_EQ(game.text("pnl_item[4]/pnl_right/lbl_power"), "0");
  EXPECT_FALSE(game.isVisible("pnl_item[4]/btn_view"));
}

// The legion window tells what these replies did only while it is current; a reply that finds the player gone still
// keeps what it brings.
TEST(Legion, TheWindowTellsWhatItsRepliesDidOnlyWhileItIsCurrent) {
  // A command with its reply, the call that sends it, the beginning of the message expected and a
  // check of what must be stored.
  struct Case {
    const char* command;
    Json retval;
    std::function<void(JunTuanProxy&)> send;
    const char* told;
    std::function<bool(Player&)> kept;
  };
  // The counts follow from enterAs, which gives two listed members and a number of 5. Dismissing
  // one leaves 1 and 4, and accepting an applicant makes the list 3.
  const std::vector<Case> cases = {
      {"guild.shangxiang", Json{{"type", 2}, {"inc_honour", 200}}, [](JunTuanProxy& legion) { legion.shangxiang(2); },
       "上香成功！获得", [](Player& player) { return player.juntuan.info->shangxiang == 2; }},
      {"guild.donate", Json{{"times", 1}, {"integral", 10}}, [](JunTuanProxy& legion) { legion.donate(1, 1); },
       "捐献成功，增加10军团经验和贡献！", [](Player& player) { return player.juntuan.info->gold_add == 1; }},
      {"guild.changeNotice", Json{{"notice", "守城"}}, [](JunTuanProxy& legion) { legion.changeNotice("守城"); },
       "公告保存成功！", [](Player& player) { return player.juntuan.info->notice == "守城"; }},
      {"guild.fired", Json{{"d_guid", 101}}, [](JunTuanProxy& legion) { legion.fired(101); }, "踢出成员成功！",
       [](Player& player) { return player.juntuan.list.size() == 1 && player.juntuan.info->number == 4; }},
      {"guild.apply_manage", Json{{"id", 7}, {"role", member(102, 4, "乙")}},
       [](JunTuanProxy& legion) { legion.apply_manage(7, 1); }, "操作成功！",
       [](Player& player) { return player.juntuan.list.size() == 3; }},
      {"guild.save_war", Json::record(), [](JunTuanProxy& legion) { legion.save(); }, "更新参战状态成功！",
       [](Player& player) { return player.juntuan.info->troop_save == 1; }},
  };
  // Each command runs twice: first with the legion window current, then with another page opened
  // before the reply arrives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Game game(Lord::kVeteran);
    game.enterGame();
    enterAs(game, 1);
    game.network().answer(c.command, c.retval);
    c.send(game.get<JunTuanProxy>());
    game.wait(1);
    // Only the beginning is compared, because the incense message goes on to name what was gained.
    EXPECT_TRUE(game.closeMessage().starts_with(c.told));
    EXPECT_TRUE(c.kept(game.player()));

    // Loads the legion again, so that the second run does not start from what the first one
    // stored.
    enterAs(game, 1);
    game.network().answer(c.command, c.retval);
    game.network().hold(c.command);
    c.send(game.get<JunTuanProxy>());
    // Lets the held request go out from the legion window before the page changes.
    game.frames(2);
    game.open("equipment_list");
    game.network().release();
    game.wait(1);
    EXPECT_EQ(game.window(), "equipment_list");
    EXPECT_FALSE(game.isVisible("messagebox"));
    // The silence covers only the message. The data must be stored just as in the first run.
    EXPECT_TRUE(c.kept(game.player()));
  }
}

// An open boss without a health text reads as dead, and the fight button stays; any other text is a boss alive.
TEST(Legion, AnOpenBossWithoutAHealthTextReadsAsDead) {
  struct Case {
    const char* boss;
    const char* desc;
    bool bar;
  };
  // Both "," and "1 0" add up to no health, yet they count as a boss not yet fought, so the bar is
  // shown full. Only the empty text means dead.
  for (const Case& c : {Case{"", "BOSS已死", false}, Case{",", "", true}, Case{"1 0", "", true}}) {
    SCOPED_TRACE(c.boss);
    Game game(Lord::kVeteran);
    game.enterGame();
    enterAs(game, 4);
    game.network().answer("guild.get_fb", {{"info", {{"boss_id", 1}, {"boss_level", 1}, {"boss", c.boss}}}});
    game.tap("tab_4");
    game.wait(1);
    EXPECT_EQ(game.text("pnl_item/lbl_desc"), c.desc);
    EXPECT_TRUE(game.canTap("btn_fight"));
    EXPECT_EQ(game.isVisible("pnl_bar"), c.bar);
    if (c.bar) {
      EXPECT_EQ(dynamic_cast<LoadingBar&>(game.find("pnl_bar/bar_hp")).percent(), 100);
    }
  }
}

}  // namespace
}  // namespace tripod
