/*
 * Tests the halls opened from the camp's second group of buttons: the ranking, the deputies, the
 * bowl and the tower. A case first writes levels, stocks or stamps into the player's model, then
 * opens the hall by its button and reads the labels, pictures and colours drawn from them. Replies
 * are scripted before the tap that sends the request, and the count of requests tells whether a
 * press was sent on or stopped in the window.
 */
#include "data/camp_rows.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "engine/widgets/label.h"
#include "model/config.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "proxy/camp_proxy.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

class CampHalls : public testing::Test {
 protected:
  CampHalls() { game.enterGame("camp"); }

  CampInfo& info() { return game.player().camp.info; }
  std::string picture(const std::string& frame) { return game.find(frame + "/img_picture").image(); }
  Color color(const std::string& label) { return dynamic_cast<Label&>(game.find(label)).style().color; }

  Game game;
};

TEST_F(CampHalls, ADeputyIsAppointedInAnOpenSlotAndAGoneOneIsChanged) {
  game.tap("sv_buttons_2/btn_2");
  EXPECT_EQ(game.window(), "camp_fujiang");
  EXPECT_FALSE(game.isVisible("item_1/lbl_name"));
  EXPECT_TRUE(game.isVisible("item_2/img_lock"));
  // A tap on a locked slot only names the level it needs and must not lead on to the choice of a
  // hero.
  game.tap("item_2");
  EXPECT_EQ(game.text("float_text"), "军机处2级开启");
  EXPECT_EQ(game.window(), "camp_fujiang");

  game.tap("item_1");
  game.until("hero_select");
  game.tap("cb_selected");
  game.tap("btn_ok");
  game.until("camp_fujiang");
  // Slots are counted from 1, both in the request and in the list read below.
  EXPECT_EQ(game.network().lastBody("camp.add_fujiang")["index"].toInt(), 1);
  const auto deputy = game.player().heros.getHeroById(info().fujiang.at(1));
  ASSERT_TRUE(deputy);
  EXPECT_TRUE(deputy->getIsCamp());
  EXPECT_EQ(game.text("item_1/lbl_name"), deputy->name());

  // A deputy who is gone leaves an empty slot that still counts as taken.
  info().fujiang = NumberList::parse("99999 0 0 0 0 0 0 0");
  game.open("camp_fujiang");
  EXPECT_FALSE(game.isVisible("item_1/lbl_name"));
  EXPECT_EQ(picture("item_1"), "");
  EXPECT_EQ(game.find("item_1").image(), "ui_item_bg.png");
  game.network().answer("camp.change_fujiang", {{"fujiang", "0 0 0 0 0 0 0 0"}});
  game.tap("item_1");
  game.until("hero_select");
  game.tap("cb_selected");
  game.tap("btn_ok");
  game.until("camp_fujiang");
  // The slot still holds 99999, an id that no hero has, so the choice goes out as a change and not
  // as a new appointment.
  EXPECT_EQ(game.network().count("camp.change_fujiang"), 1);
  game.tap("btn_exit");
  EXPECT_EQ(game.window(), "camp");
}

TEST_F(CampHalls, TheBowlCountsWholeMinutesAndSendsAnUpgradeOnlyBelowTheVipCap) {
  const auto& levels = game.tables().BasicJuBaoPen;
  const Seconds now = game.player().now();
  for (const auto& [stamp, shown] :
       {std::pair{now - 59, 100}, {now - 60, 100 + levels[14].gold}, {0, 100}, {now + 600, 100}}) {
    // With a stamp 59 seconds old no minute is whole and the 100 stay; at 60 one minute's gold of
    // level 14 is added. A stamp of 0 or one 600 seconds ahead adds nothing, so neither a huge nor
    // a negative span is counted.
    info() = {.jbp_level = 14, .jbp_gold = 100, .jbp_stamp = stamp};
    game.player().role.vip = 3;
    game.tap("sv_buttons_2/btn_3");
    EXPECT_EQ(game.text("lbl_amount"), std::to_string(shown)) << stamp - now;
    EXPECT_EQ(game.text("lbl_level_0"), "15");
    EXPECT_EQ(game.text("lbl_chanliang"), fmt::format("{}/分钟", levels[14].gold));
    EXPECT_EQ(game.text("lbl_amount_next"), std::to_string(levels[15].gold));
    game.tap("btn_close_1");
    game.wait(0.5);
  }

  game.tap("sv_buttons_2/btn_3");
  game.network().answer("camp.jubaopen_up", {{"jbp_level", 15}, {"jbp_gold", 0}, {"jbp_stamp", now}});
  game.tap("btn_upgrade");
  EXPECT_EQ(game.text("camp_jubaopen/lbl_level"), "15");
  EXPECT_EQ(game.text("float_text"), "升级成功");
  // vip is still 3 from the loop. It allowed the step from 14 to 15 but not the next one, so this
  // press sends nothing and offers go_charge instead.
  game.tap("btn_upgrade");
  EXPECT_EQ(game.network().count("camp.jubaopen_up"), 1);
  EXPECT_TRUE(game.isVisible("go_charge"));
}

TEST_F(CampHalls, TheBowlShowsMaxAtTheLastRowAndStillSendsTheUpgrade) {
  const int last = game.tables().BasicJuBaoPen.lastKey();
  info() = {.jbp_level = last};
  // A high vip keeps the cap of the case above from stopping the upgrade, so only the end of the
  // table is tested.
  game.player().role.vip = 99;
  game.tap("sv_buttons_2/btn_3");
  EXPECT_EQ(game.text("lbl_amount_next"), "max");
  // There is no row after the last to preview, yet the press is still sent and an empty record
  // must be borne as its reply.
  game.network().answer("camp.jubaopen_up", Json::record());
  game.tap("btn_upgrade");
  EXPECT_EQ(game.network().count("camp.jubaopen_up"), 1);
}

TEST_F(CampHalls, TheTowerShowsTheMaterialsOwnedAgainstThoseNeeded) {
  const TongQueTaiRow& row = game.tables().BasicTongQueTai[1];
  ASSERT_EQ(row.req_item.size(), 3U);
  info().tqt_level = 1;
  if (const auto stack = game.player().items.getItemById(row.req_item[0].id)) stack->data.amount = 0;
  if (const auto stack = game.player().items.getItemById(row.req_item[1].id)) {
    // Exactly the amount needed counts as enough and is drawn in white, while the first material,
    // at 0, is drawn in red.
    stack->data.amount = row.req_item[1].amount;
  }
  game.tap("sv_buttons_2/btn_4");
  EXPECT_EQ(game.text("pnl_item_1/lbl_amount"), fmt::format("0/{}", row.req_item[0].amount));
  EXPECT_EQ(color("pnl_item_1/lbl_amount"), (Color{255, 0, 0}));
  EXPECT_EQ(color("pnl_item_2/lbl_amount"), (Color{255, 255, 255}));
  EXPECT_EQ(game.text("lbl_chanliang"), std::to_string(row.honour));

  // At the last level the next yield reads "max", and as with the bowl the upgrade is sent all the
  // same.
  info().tqt_level = game.tables().BasicTongQueTai.lastKey();
  game.network().answer("camp.tongquetai_up", Json::record());
  game.tap("btn_upgrade");
  EXPECT_EQ(game.text("camp_tai/lbl_chanliang_0"), "max");
  EXPECT_EQ(game.network().count("camp.tongquetai_up"), 1);

  // Leaving the camp closes its popups.
  game.open("main");
  EXPECT_FALSE(game.isVisible("camp_tai"));
}

TEST_F(CampHalls, TheRankingNumbersItsRowsAndShowsEachRowsOwnPortrait) {
  // The picture of a piece of equipment, which no hero wears.
  const Tables& tables = game.tables();
  const int worn =
      tables.BasicEquip
          .firstWhere([&](const ObjectRow& piece) {
            return !tables.BasicHeros.firstWhere([&](const HeroRow& hero) { return hero.icon == piece.icon; });
          })
          ->icon;
  // The third row has no icon and gives player_level in place of level: it must get the picture
  // items/1-1.png and still show Lv.30. The second row's icon belongs to no hero, so its picture
  // can only come from the row itself.
  game.network().answer("camp.getRank", Json::list({{{"guid", 1}, {"char_name", "甲"}, {"level", 9}, {"icon", 1}},
                                                    {{"guid", 2}, {"char_name", "乙"}, {"level", 8}, {"icon", worn}},
                                                    {{"guid", 3}, {"char_name", "丙"}, {"player_level", 30}}}));
  game.tap("sv_buttons_2/btn_1");
  EXPECT_EQ(game.text("pnl_item[2]/lbl_ladder"), "2位");
  EXPECT_EQ(game.find("pnl_item[2]/pnl_head/img_picture").image(), smallPicture(worn));
  EXPECT_EQ(game.find("pnl_item[3]/pnl_head/img_picture").image(), "items/1-1.png");
  EXPECT_EQ(game.text("pnl_item[3]/lbl_level"), "Lv.30");
  game.tap("pnl_item[3]/pnl_head");
  awaitPopup(game, "friend_hero_info");
  game.tap("friend_hero_info/btn_close");
  game.wait(0.5);
  game.tap("camp_ladder/btn_close");
  game.wait(0.5);

  // A text in place of the list still opens the ranking, only without rows.
  game.network().answer("camp.getRank", "none");
  game.tap("sv_buttons_2/btn_1");
  EXPECT_TRUE(game.isVisible("camp_ladder"));
  EXPECT_FALSE(game.isVisible("pnl_item"));
}

}  // namespace
}  // namespace tripod
