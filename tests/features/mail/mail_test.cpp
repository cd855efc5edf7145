#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_mail.h"
#include "realm/fights.h"
#include "realm/mailbox.h"
#include "realm/world.h"
#include "support/game.h"
#include "support/home.h"

namespace tripod {
namespace {

// The id is part of the title, so a list of names shows the order of the ids. The `stamp` text is
// the same for these mails; the order by time comes from `stamp_1`.
Json mail(int id, Seconds stamp, const char* reward, int got = 0) {
  return {{"id", id},          {"mail_type", 1},  {"title", fmt::format("邮件{}", id)},
          {"content", "内容"}, {"stamp", "今天"}, {"stamp_1", stamp},
          {"reward", reward},  {"get", got}};
}

Json report(int id, int type, const char* outcome, const char* data) {
  return {{"id", id}, {"mail_type", type}, {"stamp", "今天"}, {"type", outcome}, {"d_name", "孙文台"}, {"data", data}};
}

class Mailbox : public testing::Test {
 protected:
  Mailbox() {
    game.enterGame();
    openQuietHome(game);
  }

  std::vector<std::string> texts(std::string_view path) const {
    std::vector<std::string> found;
    for (const Widget* widget : game.findAll(path)) found.push_back(widget->text());
    return found;
  }

  void openWith(const Json& list, const Json& reports) {
    // The answer must be in place before the tap, since opening the mail is what asks for the
    // list.
    game.network().answer("mail.getList", {{"list", list}, {"a_list", reports}});
    game.tap("btn_mail");
    game.until("mail");
  }

  Game game;
};

TEST_F(Mailbox, RewardsToCollectComeFirstThenTheNewestAndTheReportsReadByTheirOutcome) {
  // Mails 2 and 5 have uncollected rewards and lead, newest first (50 before 10). Mail 6 is
  // already collected, so it joins the rest by time: 400, then 300 twice, then 100. In the tie at
  // 300 the higher id comes first, 4 before 3.
  openWith(Json::list({mail(1, 100, ""), mail(2, 50, "100 0 0 0 0 0"), mail(3, 300, ""), mail(4, 300, ""),
                       mail(5, 10, "100 0 0 0 0 0"), mail(6, 400, "100 0 0 0 0 0", 1)}),
           Json::list({report(7, 2, "4", "120"), report(8, 3, "1", "12")}));
  game.tap("btn_page1");
  EXPECT_THAT(texts("sv_items/lbl_name"), testing::ElementsAre("邮件2", "邮件5", "邮件6", "邮件4", "邮件3", "邮件1"));
  game.tap("btn_page2");
  EXPECT_THAT(texts("sv_items/lbl_desc"), testing::ElementsAre("孙文台在竞技场中偷袭我方，我方英雄不敌，排名下降至120",
                                                               "在天梯中挑战孙文台胜利，上升至12层"));
  EXPECT_THAT(texts("sv_items/lbl_name"), testing::ElementsAre("竞技场战报", "天梯战报"));
  for (const char* tab : {"btn_page0", "btn_page1", "btn_page2"}) {
    const auto& caption = dynamic_cast<const Label&>(game.find(std::string(tab) + "/caption"));
    EXPECT_EQ(caption.style().color, (Color{106, 38, 54})) << tab;
  }
}

TEST_F(Mailbox, ACollectedMailKeepsItsPlaceWithoutItsButtonAndTheTabLastsTheRun) {
  game.tap("btn_mail");
  game.until("mail");
  game.tap("btn_page1");
  const std::string first = game.text("sv_items/lbl_name");
  const Amount stone = game.player().role.stone;
  game.tap("sv_items/btn_get");
  game.wait(1);
  EXPECT_GT(game.player().role.stone, stone);
  // Either popup will do, because the number of gains depends on the realm's own mail. The next
  // test pins down which popup belongs to which number.
  EXPECT_TRUE(game.isVisible("get_item") || game.isVisible("items_list"));
  EXPECT_FALSE(game.player().mail.getIsNew());
  EXPECT_EQ(game.text("sv_items/lbl_name"), first);
  game.tap("btn_close_1");
  game.open("main");
  game.tap("btn_mail");
  game.until("mail");
  // The button of the open tab is disabled, so this shows that the mail came back on the tab
  // chosen before.
  EXPECT_FALSE(game.find("btn_page1").isEnabled());
  EXPECT_EQ(game.text("sv_items/lbl_name"), first);
  EXPECT_FALSE(game.isVisible("sv_items/btn_get"));
}

TEST_F(Mailbox, FourGainsShowSideBySideAndFiveInTheList) {
  const Json four{{"inc_gold", 1}, {"inc_stone", 2}, {"inc_honour", 3}, {"inc_vip_exp", 4}};
  Json five = four;
  five.set("inc_arena_integral", 5);
  for (const auto& [gains, popup] : {std::pair{four, "get_item"}, {five, "items_list"}}) {
    game.open("main");
    openWith(Json::list({mail(1, 100, "0 10 0 0 0 0")}), Json::list());
    Json reply = gains;
    // The id tells the screen which mail was collected; that is why its button goes away below.
    reply.set("id", 1);
    game.network().answer("mail.getReward", reply);
    game.tap("sv_items/btn_get");
    game.wait(1);
    EXPECT_TRUE(game.isVisible(popup)) << popup;
    // `popup` is a plain character pointer, so without the string_view this would compare
    // addresses instead of text.
    EXPECT_FALSE(game.isVisible(std::string_view(popup) == "get_item" ? "items_list" : "get_item"));
    EXPECT_FALSE(game.isVisible("sv_items/btn_get"));
    game.tap(fmt::format("{}/btn_close_1", popup));
  }
}

// A reply that is not a record names no mail and brings no gains.
TEST_F(Mailbox, AClaimReplyThatIsNotARecordShowsNoGains) {
  for (const Json& retval : {Json(5), Json("好"), Json::list()}) {
    game.open("main");
    openWith(Json::list({mail(1, 100, "0 10 0 0 0 0")}), Json::list());
    game.network().answer("mail.getReward", retval);
    game.tap("sv_items/btn_get");
    game.wait(1);
    EXPECT_FALSE(game.isVisible("get_item")) << retval.dump();
    EXPECT_FALSE(game.isVisible("items_list")) << retval.dump();
    // The button stays, so the mail can still be claimed after such a reply.
    EXPECT_TRUE(game.isVisible("sv_items/btn_get")) << retval.dump();
  }
}

TEST_F(Mailbox, AReplayReturnsToTheSameTab) {
  std::string rivalName;
  game.realm().editCharacter([&rivalName](const realm::Character& me) {
    const realm::Character rival = me.world().character(1);
    rivalName = rival.name();
    // The rival attacks and the player defends, so a win of the attacker is the player's defeat,
    // outcome "4". The fight is really played, which gives the report a record that btn_fight can
    // replay.
    const realm::Replay replay = realm::fight(me.world(), realm::sideOf(rival), realm::sideOf(me));
    realm::postReport(me, rival, {.outcome = replay.attackerWon() ? "4" : "3", .data = "9", .fight = replay.record()});
  });
  game.tap("btn_mail");
  game.until("mail");
  game.tap("btn_page2");
  EXPECT_EQ(game.text("sv_items/lbl_name"), "竞技场战报");
  game.tap("sv_items/btn_fight");
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("pnl_review/btn_close");
  EXPECT_EQ(game.text("pnl_review/lbl_name_2"), rivalName);
  game.tap("pnl_review/btn_close");
  game.until("mail");
  EXPECT_FALSE(game.find("btn_page2").isEnabled());
  EXPECT_EQ(game.text("sv_items/lbl_name"), "竞技场战报");
}

}  // namespace
}  // namespace tripod
