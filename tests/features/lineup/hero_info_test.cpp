/*
 * Runs the whole client and drives the lineup screen, `hero_info`, through taps, drags and
 * scripted replies, then reads what its widgets show. Many tests first change the player's model
 * directly and then open the screen, or open it again with UpdateParams, so that it redraws from
 * the changed data. Others script or refuse the reply to a command and check what the screen makes
 * of it. Troops are numbered from 1, like the heads `pnl_head_1` and onwards.
 */
#include <algorithm>
#include <set>

#include "common/popups/hero_detail.h"
#include "data/pictures.h"
#include "data/skill_rows.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "features/lineup/hero_info_window.h"
#include "model/role_equip.h"
#include "model/role_soldier.h"
#include "proxy/troops_proxy.h"
#include "support/lineup.h"

namespace tripod {
namespace {

/// The files, not the atlas frames, that the widgets under `node` show.
void collectFiles(const Node& node, std::set<std::string>& files) {
  // A hidden node ends the search for its whole subtree, whatever its children say of their own
  // visibility.
  if (!node.isVisible()) return;
  const auto* widget = dynamic_cast<const Widget*>(&node);
  // A node that is no widget counts as having no image. A slash in the name is what tells a file
  // from an atlas frame: "items/2.png" is collected, a bare frame name is not.
  if (const std::string image = widget ? widget->image() : ""; image.find('/') != std::string::npos) {
    files.insert(image);
  }
  for (const auto& child : node.children()) collectFiles(*child, files);
}

// `sort` counts from 1, and the troop must have a hero, since the pointer is followed unchecked.
std::string leaderName(const Game& game, int sort) {
  return game.player().troops.at(sort)->hero()->name();
}

TEST(LineupScreen, HeadsSwipesAndThePageParameterSelectATroop) {
  Game game;
  game.enterGame("hero_info");
  // The screen opens on the first troop, which the lord leads himself, and for him there is no
  // button to exchange the hero.
  EXPECT_EQ(game.text("lbl_name"), game.player().role.char_name);
  EXPECT_FALSE(game.isVisible("btn_change"));

  game.tap("pnl_head_3");
  EXPECT_EQ(game.text("lbl_name"), leaderName(game, 3));
  // The power is cut to a whole number, not rounded: 99.9 would be shown as 99.
  EXPECT_EQ(game.text("lbl_power"), std::to_string(static_cast<int>(game.player().troops.at(3)->getPower())));
  EXPECT_TRUE(game.isVisible("pnl_head_3/img_selected"));
  game.wait(0.5);
  // A swipe to the left, from x 450 to 170, turns the page from troop 3 to troop 4.
  game.drag({450, 600}, {170, 600});
  EXPECT_EQ(game.text("lbl_name"), leaderName(game, 4));
  EXPECT_FALSE(game.isVisible("lbl_talnet1"));

  game.open("hero_info", PageParams{7});
  game.wait(1);
  // Page 10 is more than there is to show, and the screen settles on troop 8, whose head must then
  // be within reach of a tap.
  game.open("hero_info", PageParams{10});
  game.wait(1);
  EXPECT_EQ(game.text("lbl_name"), leaderName(game, 8));
  EXPECT_TRUE(game.canTap("pnl_head_8"));
  EXPECT_FALSE(game.isVisible("img_lock"));
}

// The exchange, add and formation replies of a picker or editor that the player left before them.
TEST(LineupScreen, RedrawsOnAPickersReplyThatComesWhileItIsShown) {
  Game game;
  game.enterGame("hero_info");
  game.tap("pnl_head_3");
  const auto free = game.player().heros.getNoTroopList();
  ASSERT_FALSE(free.empty());
  // The proxy is called directly, with an empty callback, so no picker is involved and the redraw
  // can come from the reply alone.
  game.get<TroopsProxy>().exchange(3, free.front()->id(), [] {});
  game.wait(0.3);
  EXPECT_EQ(game.window(), "hero_info");
  EXPECT_EQ(game.text("lbl_name"), free.front()->name());

  std::vector<int> order = leaders(game);
  // The vector counts from 0 and the troops from 1, so this swaps the leaders of troops 1 and 2
  // and moves the lord out of first place.
  std::swap(order[0], order[1]);
  game.get<TroopsProxy>().save(order, 1);
  game.wait(0.3);
  const auto& first = *game.player().troops.at(1)->hero();
  EXPECT_NE(first.name(), game.player().role.char_name);
  EXPECT_EQ(game.find("pnl_head_1/img_head/img_picture").image(), smallPicture(first.info().icon));
}

// The home screen has them decoded in the background, so that the first opening of the lineup does not wait for them.
TEST(LineupScreen, ForeseesThePicturesThatItsCodeSets) {
  Game game;
  game.enterGame();
  // Asked for before the screen has been opened, as the home screen must do it.
  const std::vector<std::string> foreseen = game.get<HeroInfoWindow>().foreseenPictures();
  std::set<std::string> atHome;
  collectFiles(game.client().stage().root(), atHome);
  game.tap("bottom/btn_2");
  ASSERT_EQ(game.window(), "hero_info");
  std::set<std::string> shown;
  collectFiles(game.client().stage().root(), shown);
  const auto layout = game.client().stage().layouts().pictures("brisko/hero_info_ui.json");
  for (const std::string& file : shown) {
    // A file already shown at home needs no forecast. Each remaining one must be named by the
    // layout or by foreseenPictures(); one that is in neither fails under its own name.
    if (atHome.contains(file)) continue;
    EXPECT_TRUE(std::ranges::count(foreseen, file) + std::ranges::count(layout, file) > 0) << file;
  }
  // Makes sure that the loop had something to judge: the first leader's large picture must really
  // be on show.
  EXPECT_TRUE(shown.contains(largePicture(game.player().troops.at(1)->hero()->info().icon)));
}

TEST(LineupScreen, ALockedHeadNamesItsLevelAndOpensWhenTheLordReachesIt) {
  Game game(Lord::kNewcomer);
  game.enterGame("hero_info");
  game.wait(1);
  EXPECT_EQ(dynamic_cast<ScrollView&>(game.find("sv_heads")).offset(), 0);
  game.tap("pnl_head_3");
  EXPECT_EQ(game.text("float_text"), "等级5开启");

  // The level is raised in the model without a reply from the server, and the update makes the
  // screen take note of it. Head 3 is then open but empty, so a tap on it leads to the picker.
  game.player().heros.getPlayer()->data.level = 5;
  game.open("hero_info", UpdateParams{});
  game.tap("pnl_head_3");
  EXPECT_EQ(game.window(), "hero_select");
  game.tap("btn_ok");
  // OK without a chosen hero must send nothing.
  EXPECT_EQ(game.network().count("troops.add"), 0);
  game.tap("btn_close");
  EXPECT_EQ(game.window(), "hero_info");
}

TEST(LineupScreen, SurvivesAnEmptyLineupAndGapsInIt) {
  Game game;
  game.enterGame();
  // A hero id of 0 leaves troop 2 in place but empty. Page 1 then leads to troop 3, because the
  // gap is passed over.
  troopData(game, 2).hero = 0;
  game.open("hero_info");
  game.wait(1);
  game.open("hero_info", PageParams{1});
  game.wait(1);
  EXPECT_EQ(game.text("lbl_name"), leaderName(game, 3));

  // With no troops at all there is nothing to select, and each tap must be ignored without leaving
  // the screen or crashing.
  game.player().troops.data.clear();
  game.open("hero_info", UpdateParams{});
  for (const char* widget : {"PageView_heros", "img_weapon", "img_army", "btn_change"}) game.tap(widget);
  EXPECT_EQ(game.window(), "hero_info");
}

TEST(LineupScreen, SlotsShowWhatIsWornFreeOrMissing) {
  Game game;
  game.enterGame();
  // 0 marks the weapon slot as free, which shows its text and its tip. The id put into the second
  // slot belongs to no item that can be shown, so that slot must show neither, and a tap on it
  // opens nothing.
  troopData(game, 1).equip1 = 0;
  troopData(game, 1).equip2 = 987654;
  game.open("hero_info");
  EXPECT_TRUE(game.isVisible("img_weapon/img_text"));
  EXPECT_TRUE(game.isVisible("img_weapon/img_tips"));
  EXPECT_FALSE(game.isVisible("img_cloth/img_text"));
  EXPECT_FALSE(game.isVisible("img_cloth/img_tips"));
  EXPECT_FALSE(game.isVisible("img_horse/img_tips"));
  EXPECT_EQ(game.text("img_army/lbl_level"), "300");
  game.tap("img_cloth");
  EXPECT_FALSE(game.isVisible("popup"));
  game.tap("img_accessory");
  // The accessory is the third equipment slot.
  EXPECT_EQ(game.text("popup/lbl_name"), game.player().troops.at(1)->equip(3)->info().name);
}

TEST(LineupScreen, MovesShowTheirInfoAlsoFromWithinThePopup) {
  Game game;
  game.enterGame("hero_info");
  for (const char* slot : {"img_zhaoshi1", "img_zhaoshi2"}) {
    game.tap(slot);
    EXPECT_TRUE(game.isVisible("zhaoshi_info")) << slot;
    game.tap("popup/btn_close");
    // A popup that is still closing ignores a request to show it again, so the next slot is tapped
    // after a pause.
    game.wait(0.3);
  }
  game.tap("img_horse");
  EXPECT_TRUE(game.isVisible("horse_info/btn_train"));
  game.tap("popup/btn_close");
  game.wait(0.3);
  game.tap("pnl_yuanfen");
  // This tap lands inside the hero detail, so the info has to open on top of a popup that is
  // already there.
  game.tap("ImageView_264");
  EXPECT_EQ(game.text("zhaoshi_info/lbl_name"),
            game.tables().BasicSkills[game.player().troops.at(1)->hero()->info().skill].name);
}

TEST(LineupScreen, TheSoldierAmountIsBoundedByTheReserve) {
  Game game;
  game.enterGame("hero_info");
  // The troop has 10 soldiers and the reserve 20, so the most it can be set to is 10 + 20 = 30.
  troopData(game, 1).soldier_number = 10;
  game.player().soldier.getSoldierById(troopData(game, 1).soldier_id)->data.amount = 20;
  game.tap("img_army");
  game.tap("btn_max");
  game.tap("popup/btn_save");
  EXPECT_EQ(game.text("img_army/lbl_level"), "30");
}

TEST(LineupScreen, ReportsTheRefill) {
  Game game;
  game.enterGame("hero_info");
  const auto refill = [&](const Json& retval) {
    // The scripted reply has to be in place before the tap that asks for it.
    game.network().answer("troops.fast_soldier", retval);
    game.tap("btn_1key_soilder");
  };
  // A reply without `b_gou` says nothing about the refill, so no message appears.
  refill(Json::record());
  EXPECT_FALSE(game.isVisible("float_text"));
  refill({{"b_gou", "0"}});
  EXPECT_EQ(game.text("float_text"), "补兵成功！");
  refill({{"b_gou", "1"}});
  EXPECT_EQ(game.closeMessage(), "士兵不足，是否去招募士兵？");
  // The flag also counts when it comes as a number and not as text, and OK in the question leads
  // on to hiring.
  refill({{"b_gou", 1}});
  game.tap("messagebox/btn_ok");
  EXPECT_EQ(game.window(), "army_hire");
}

// No soldiers to give sends nothing; a refused amount leaves the card as it was.
TEST(LineupScreen, ASoldierAmountIsSentOnlyWhenAboveNothing) {
  Game game;
  game.enterGame("hero_info");
  const std::string shown = game.text("img_army/lbl_level");
  // With none in the troop and none in reserve the highest possible amount is 0, and saving has
  // nothing to send.
  troopData(game, 1).soldier_number = 0;
  game.player().soldier.getSoldierById(troopData(game, 1).soldier_id)->data.amount = 0;
  game.tap("img_army");
  game.tap("popup/btn_save");
  EXPECT_EQ(game.network().count("troops.soldier_update_amount"), 0);

  // Ten soldiers make saving possible again. The count of 1 below therefore belongs to this second
  // attempt, and the model keeps its 10 because the server refused.
  troopData(game, 1).soldier_number = 10;
  game.network().refuse("troops.soldier_update_amount", 1);
  game.tap("img_army");
  game.tap("popup/btn_save");
  game.frames(2);
  game.closeMessage();
  EXPECT_EQ(game.network().count("troops.soldier_update_amount"), 1);
  EXPECT_EQ(troopData(game, 1).soldier_number, 10);
  EXPECT_EQ(game.window(), "hero_info");
}

TEST(LineupScreen, TheDetailMarksActiveBondsAndOffersGrowth) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  const int companion = game.player().heros.getPlayer()->info().relations[0].targets().at(1);
  // 50 is the id of this one hero and `hero_id` his kind in the tables; the troop refers to the
  // former. Having him in a troop fulfils the lord's first relation.
  game.player().heros.add({.id = 50, .hero_id = companion});
  game.player().troops.add({.hero = 50});
  game.open("hero_info");
  EXPECT_FALSE(game.find("pnl_list_1/imgs").isEnabled());
  EXPECT_TRUE(game.find("pnl_list_2/imgs").isEnabled());
  EXPECT_FALSE(game.isVisible("pnl_list_6"));

  game.tap("pnl_yuanfen");
  // The first bond is active and stands out in brown, while the second stays black.
  EXPECT_EQ(dynamic_cast<Label&>(game.find("lbl_talnet1")).style().color, (Color{132, 84, 16}));
  EXPECT_EQ(dynamic_cast<Label&>(game.find("lbl_talnet2")).style().color, kBlack);
  EXPECT_TRUE(game.isVisible("btn_foster"));
  EXPECT_FALSE(game.isVisible("btn_inherit"));

  const Vec2 foster = game.find("btn_foster").worldBox().center();
  // The touch is given in its single parts so that the popup can be caught one frame after the
  // release, while it is still closing.
  game.client().stage().touchDown(foster);
  game.frames(2);
  game.client().stage().touchUp(foster);
  game.frames(1);
  EXPECT_TRUE(game.get<ccHeroDetail>().isClosing()) << "it zooms out";
  game.wait(0.5);
  EXPECT_EQ(game.window(), "hero_foster");
  EXPECT_FALSE(game.get<ccHeroDetail>().display());
}

}  // namespace
}  // namespace tripod
