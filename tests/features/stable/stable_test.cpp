/*
 * Exercises the stable: catching mounts, the lists, talents, release, inheritance, feeding and the
 * info popup. Most tests write mounts into the realm, the simulated server's side, and log in
 * again so that the client loads them. They then tap through the windows and compare widgets with
 * the player's model and the data tables. Canned replies must be set before the tap that sends the
 * request. Held replies let a window close first, which shows that a late answer still changes the
 * model but not a screen that has gone.
 */
#include <algorithm>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "engine/stage.h"
#include "engine/widgets/check_box.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/horse.h"
#include "model/role.h"
#include "model/role_equip.h"
#include "model/role_horse.h"
#include "model/role_troops.h"
#include "proxy/guide_proxy.h"
#include "realm/world.h"
#include "shell/params/horse_params.h"
#include "shell/params/lineup_params.h"
#include "shell/window_params.h"
#include "support/game.h"
#include "support/popups.h"

namespace tripod {
namespace {

/// The first mount type of that grade.
int typeOfGrade(const Tables& tables, int grade, int talents = 0) {
  for (const HorseRow& row : tables.BasicHorse) {
    if (row.grade == grade && (talents == 0 || row.genius_max == talents)) return row.id;
  }
  // Zero means that no row matched; the one-talent test asserts against it before it uses the
  // result.
  return 0;
}

/// Logs in as a veteran whose spare mounts are of these types, the first of them listed first; returns their ids.
std::vector<int> enterWithMounts(Game& game, const std::vector<int>& types, const std::string& window = "horse") {
  // Filled in the order of `types`, so ids[0] is the mount of types[0] whatever order the screen
  // lists them in.
  std::vector<int> ids;
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    me.horses().erase();
    // The old mounts have just been erased, so the troops' references to them are cleared too.
    for (const realm::Record& troop : me.troops().children()) troop.set("horse", 0);
    for (const int type : types) ids.push_back(static_cast<int>(me.add(ObjectType::kHorse, type)["id"]));
  });
  // The edit touches the realm only; the client sees the new mounts once it has logged in again.
  game.relogin(window);
  return ids;
}

// A getCatchInfo reply with one refresh used. The offer counts as caught when both stamps agree:
// 100 and 100 show the caught mark, while 200 and 100 show the catch button.
Json offer(int type, Seconds stamp, Seconds caught) {
  return {{"info", {{"horse_id", type}, {"stamp", stamp}, {"catch_stamp", caught}, {"times", 1}}}};
}

TEST(CatchCountdown, CountsToTheNextRenewalOfTheLocalDay) {
  // The countdown follows the local day, so the zone is fixed and tzset makes it take effect
  // before midnightOf is called. In UTC the given moment is noon, which puts `midnight` at
  // 1780272000.
  setenv("TZ", "UTC", 1);
  tzset();
  const Seconds midnight = midnightOf(1'780'315'200);
  struct Case {
    Seconds now;
    Seconds fix;
    Seconds left;
  };
  // The cases place renewals at 04:00, 10:00 and 16:00. At 09:59:59 one second is left; at exactly
  // 10:00 the count is already the six hours to 16:00, not zero; from 23:00 it runs five hours
  // across midnight. The last case repeats 03:00 with a fix of 600 and still expects 3600.
  for (const Case& c : {Case{midnight + 9 * 3600 + 3599, 0, 1}, Case{midnight + 10 * 3600, 0, 6 * 3600},
                        Case{midnight + 23 * 3600, 0, 5 * 3600}, Case{midnight + 3 * 3600, 0, 3600},
                        Case{midnight + 3 * 3600, 600, 3600}}) {
    EXPECT_EQ(untilNextCatchOffer(c.now, c.fix), c.left) << c.now - midnight;
  }
}

TEST(Stable, BelowLevelEightOnlyTheUnlockLeadsToCatching) {
  Game game;
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) { me.lord().set("level", 7); });
  game.relogin("horse");
  for (const char* entry : {"btn_page2", "pnl_1/btn_catch_list"}) {
    game.tap(entry);
    EXPECT_EQ(game.text("float_text"), "8级开启！") << entry;
    // Keeps the two entries' messages apart, so that the second check does not read the first
    // one's text.
    game.wait(2);
  }
  EXPECT_EQ(game.network().count("horse.getCatchInfo"), 0);
  game.open("main");
  // Opening the window with page index 1 goes straight to pnl_2 without the tab, and so past the
  // level check that stopped the taps above.
  game.open("horse", PageParams{1});
  game.until("pnl_2/btn_refresh");
  EXPECT_FALSE(game.find("btn_page2").isEnabled());
}

// The list, the offer's picture and the trained mount's picture stand where they are placed, clear of the tabs.
TEST(Stable, TheListAndTheMountsPicturesStandWhereTheyArePlaced) {
  Game game;
  enterWithMounts(game, {typeOfGrade(game.tables(), 2), typeOfGrade(game.tables(), 3)});
  EXPECT_EQ(game.find("pnl_1/sv_items").worldBox(), Rect(10, 170, 640, 620));
  const auto rows = game.findAll("sv_items/pnl_item");
  ASSERT_EQ(rows.size(), 2U);
  // y grows upwards, so the first row has the larger value and the difference is positive.
  EXPECT_EQ(rows[0]->worldBox().y - rows[1]->worldBox().y, 155);
  for (const char* tab : {"btn_page1", "btn_page2", "btn_free"}) {
    // 790 is the list's upper edge, 170 + 620, so a tab may touch the list but not reach into it.
    EXPECT_GE(game.find(tab).worldBox().y, 790) << tab;
  }
  // Gives the middle of the picture's lower edge relative to its panel, so the expected points
  // hold wherever the panel itself stands and whatever the picture's width.
  const auto footOf = [&](const char* picture, const char* panel) {
    const Rect box = game.find(picture).worldBox();
    const Rect under = game.find(panel).worldBox();
    return Vec2{box.center().x - under.x, box.y - under.y};
  };
  game.tap("btn_page2");
  game.until("pnl_2/btn_catch");
  EXPECT_EQ(footOf("pnl_2/img_picture", "pnl_2"), Vec2(160, 300));
  game.open("horse_train", MountParams{.horse = game.player().horse.data.front()});
  EXPECT_EQ(footOf("img_picture", "pnl_backdrop"), Vec2(160, 460));
  game.open("horse_select", ChangeParams{1});
  const auto picked = game.findAll("sv_items/pnl_item");
  ASSERT_EQ(picked.size(), 2U);
  EXPECT_EQ(picked[0]->worldBox().y - picked[1]->worldBox().y, 150) << "the picker's rows";
}

TEST(Stable, ACaughtOfferHidesItsButtonAndOnlyAnUncaughtHighGradeAsksBeforeARefresh) {
  Game game;
  enterWithMounts(game, {typeOfGrade(game.tables(), 2)});
  const int high = typeOfGrade(game.tables(), 4);
  // The tab asks for the offer as soon as it is tapped, so the reply has to be in place first.
  game.network().answer("horse.getCatchInfo", offer(high, 100, 100));
  game.tap("btn_page2");
  game.until("pnl_2/img_catched");
  EXPECT_FALSE(game.isVisible("pnl_2/btn_catch"));
  // The new stamp of 200 no longer equals the catch stamp of 100, which makes the offer catchable
  // again. Its `times` of 2 is what the label then subtracts from the VIP allowance.
  game.network().answer("horse.refresh", {{"times", 2}, {"horse_id", high}, {"stamp", 200}});
  game.tap("pnl_2/btn_refresh");  // caught: no question
  game.until("pnl_2/btn_catch");
  EXPECT_EQ(game.text("pnl_2/lbl_amount"),
            std::to_string(game.player().config.horse_catch_refresh_by_vip.forVip(game.player().role.vip) - 2));

  game.tap("pnl_2/btn_refresh");  // uncaught and of grade 4
  awaitPopup(game, "messagebox");
  game.tap("messagebox/btn_cancel");
  game.wait(0.5);
  // Still the one refresh of the caught offer: cancelling the question must send nothing.
  EXPECT_EQ(game.network().count("horse.refresh"), 1);

  const int low = typeOfGrade(game.tables(), 3);
  game.network().answer("horse.refresh", {{"times", 3}, {"horse_id", low}, {"stamp", 300}});
  game.tap("pnl_2/btn_refresh");
  awaitPopup(game, "messagebox");
  game.tap("messagebox/btn_ok");
  // Waits for the new mount's name, because the next tap must meet the grade 3 offer; the old
  // grade 4 one would ask again.
  game.until("the refresh", [&] { return game.text("pnl_2/lbl_name_0") == game.tables().BasicHorse[low].name; });
  game.tap("pnl_2/btn_refresh");  // grade 3 refreshes at once
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("messagebox"));
  // One refresh while caught, one confirmed in the message box and one at grade 3 without a
  // question.
  EXPECT_EQ(game.network().count("horse.refresh"), 3);
}

TEST(Stable, ARefreshOrCatchAnsweredWithoutItsFieldsLeavesTheOffer) {
  Game game;
  enterWithMounts(game, {typeOfGrade(game.tables(), 2)});
  const int low = typeOfGrade(game.tables(), 3);
  game.network().answer("horse.getCatchInfo", offer(low, 200, 100));
  game.tap("btn_page2");
  game.until("pnl_2/btn_catch");
  const std::string left = game.text("pnl_2/lbl_amount");
  game.network().answer("horse.refresh", Json::record());
  game.tap("pnl_2/btn_refresh");
  game.wait(0.5);
  game.network().answer("horse.catch_horse", Json::record());
  game.tap("pnl_2/btn_catch");
  game.wait(0.5);
  // Shows that both requests really went out; without it the unchanged labels below could just
  // mean that the taps did nothing.
  EXPECT_EQ(game.network().count("horse.refresh") + game.network().count("horse.catch_horse"), 2);
  EXPECT_EQ(game.text("pnl_2/lbl_name_0"), game.tables().BasicHorse[low].name);
  EXPECT_EQ(game.text("pnl_2/lbl_amount"), left);
  EXPECT_TRUE(game.isVisible("pnl_2/btn_catch"));
}

TEST(Stable, TheCatchingHintIsSavedOnceTheOfferHasCome) {
  Game game;
  game.enterGame();
  // Clears the flags that record which hints were seen, so that the catching hint is due again.
  game.realm().editCharacter([](const realm::Character& me) { me.role().set("first_guide", std::string(24, '0')); });
  game.relogin("horse");
  game.tap("btn_page2");
  game.until("pnl_2/btn_catch");
  game.wait(1);
  EXPECT_EQ(game.network().count("guide.save"), 1);
  // The second login reads the flag back from the realm, which proves that it was stored and not
  // merely set in the client.
  game.relogin("horse");
  EXPECT_TRUE(game.player().role.first_guide.isSet(GuideProxy::FIRST_HORSE_CATCH));
}

TEST(Stable, AnOfferThatTheStableNoLongerHoldsIsNeitherWrittenNorDrawn) {
  Game game;
  enterWithMounts(game, {typeOfGrade(game.tables(), 2)});
  game.tap("btn_page2");
  game.until("pnl_2/btn_catch");
  // The reply is kept back while the stable is left and opened anew, so it arrives when the panel
  // that asked for it is gone.
  game.network().hold("horse.catch_horse");
  game.tap("pnl_2/btn_catch");
  game.open("main");
  game.open("horse");
  game.network().release();
  game.wait(0.2);
  EXPECT_FALSE(game.text("float_text").empty());  // the gains still float up
  game.wait(1);
  EXPECT_TRUE(game.isVisible("pnl_1/sv_items"));
  EXPECT_FALSE(game.isVisible("pnl_2"));
  EXPECT_EQ(game.player().horse.data.size(), 2U);  // the catch itself counts
}

TEST(MountTalents, ARerollNeedsAnOpenedTalentAndSendsTheOneChosen) {
  Game game;
  const std::vector<int> ids = enterWithMounts(game, {typeOfGrade(game.tables(), 4, 4)});
  // Opens the second and third talents and leaves the fourth closed, which is why one check box is
  // shown and the other is not, and why the activate button stands in the fourth row.
  game.realm().editCharacter([&](const realm::Character& me) {
    me.horses().get(ids[0]).set({{"genius2", 1}, {"genius3", 2}});
  });
  game.relogin("horse");
  game.tap("sv_items/pnl_item/btn_talent");
  awaitPopup(game, "horse_talent");
  // Nothing is chosen yet, so both ways of paying must end in the message.
  for (const char* button : {"btn_reset_free", "btn_reset_gold"}) {
    game.tap(std::string("horse_talent/") + button);
    EXPECT_EQ(awaitMessage(game), "只有选择已激活的天赋才可洗练！");
  }
  EXPECT_TRUE(game.isVisible("horse_talent/cb_1_0_0"));
  EXPECT_FALSE(game.isVisible("horse_talent/cb_1_0_1"));
  EXPECT_EQ(game.find("horse_talent/btn_activate").position().y, game.find("horse_talent/lbl_talent_4").position().y);
  game.tap("horse_talent/cb_1_0_0");
  game.tap("horse_talent/cb_1_0_0");  // stays chosen
  game.tap("horse_talent/btn_reset_gold");
  game.until("the re-roll", [&] { return game.network().count("horse.resetGenius") == 1; });
  const Json sent = game.network().lastBody("horse.resetGenius");
  // The box tapped above belongs to the third talent, so the request carries 3, counted from 1 and
  // not the box's own position.
  EXPECT_EQ(sent["index"].toInt(), 3);
  EXPECT_EQ(sent["stone"].toInt(), 1);

  // Once closed, the popup is not drawn again by a late reply.
  game.network().hold("horse.open");
  game.tap("horse_talent/btn_activate");
  game.tap("horse_talent/btn_close_1");
  game.wait(0.5);
  game.network().release();
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("horse_talent"));
  // The reply reached the model although its popup had closed: the fourth talent now has a value.
  EXPECT_GT(game.player().horse.getHorseById(ids[0])->data.genius4, 0);
}

TEST(MountTalents, AOneTalentTypeShowsOnlyItsOwn) {
  Game game;
  const int single = typeOfGrade(game.tables(), 1, 1);
  // Stops here if the tables hold no such type; otherwise the mount would be created with type 0.
  ASSERT_GT(single, 0);
  enterWithMounts(game, {single});
  game.tap("sv_items/pnl_item/btn_talent");
  awaitPopup(game, "horse_talent");
  EXPECT_TRUE(game.isVisible("horse_talent/lbl_talent_1"));
  for (const char* hidden : {"lbl_talent_2", "lbl_talent_2_name", "cb_1_0", "btn_activate"}) {
    EXPECT_FALSE(game.isVisible(std::string("horse_talent/") + hidden)) << hidden;
  }
}

TEST(MountTalents, OnlyATypeToConvertIntoOffersTheChange) {
  Game game;
  const int type = typeOfGrade(game.tables(), 4, 4);
  enterWithMounts(game, {type});
  // The game hands its tables out as const; the cast lets the test change the very row that the
  // popup reads.
  auto& rows = const_cast<Tables&>(game.tables()).BasicHorse.rows;
  const int other = typeOfGrade(game.tables(), 3);
  // A type that the table lacks would turn the mount into nothing.
  for (const auto& [changeId, offered] :
       {std::pair{0, false}, {static_cast<int>(rows.size()) + 1, false}, {other, true}}) {
    // Ids count from 1, so type 5 would be rows[4], and rows.size() + 1 is the first id beyond the
    // table.
    rows[static_cast<std::size_t>(type - 1)].change_id = changeId;
    // Opened afresh in each round, so that the button is judged by the change_id just written.
    game.tap("sv_items/pnl_item/btn_talent");
    awaitPopup(game, "horse_talent");
    EXPECT_EQ(game.find("horse_talent/btn_change").isEnabled(), offered) << changeId;
    game.tap("horse_talent/btn_close");
    game.wait(0.5);
  }
}

TEST(MountRelease, TheMarksStayWithTheirMountsWhenTheOrderTurns) {
  Game game;
  enterWithMounts(game, {typeOfGrade(game.tables(), 2), typeOfGrade(game.tables(), 3), typeOfGrade(game.tables(), 4)});
  // A copy, so sorting it leaves the player's own order alone. It runs from weakest to strongest
  // and keeps its three entries after two of them are released.
  auto byPower = game.player().horse.data;
  std::ranges::sort(byPower, {}, [](const auto& mount) { return mount->getPower(); });
  int clicks = 0;
  const Scope listening;
  game.client().stage().notifications().observe(listening, "horse_click", [&] { ++clicks; });
  game.tap("btn_free");
  game.until("horse_select");
  game.tap("btn_ok");  // nothing marked
  game.wait(0.3);
  EXPECT_FALSE(game.isVisible("messagebox"));
  game.tap("cb_selected");  // the strongest, first in descending order
  game.tap("btn_sort");
  // If marks belonged to rows, this tap would clear the first mark instead of adding a second, and
  // the merit below would not match.
  game.tap("cb_selected");  // the weakest, now first
  EXPECT_EQ(clicks, 0);     // the guide waits only for a mount picked
  game.tap("btn_ok");
  awaitPopup(game, "messagebox");
  // Each released mount is worth 200 merit per grade: grades 2 and 4 together would give 200 * 6 =
  // 1200.
  const int merit = 200 * (byPower.front()->info().grade + byPower.back()->info().grade);
  EXPECT_EQ(game.text("messagebox/lbl_msg"),
            "放生坐骑将得到" + std::to_string(merit) + "功勋，操作不可逆，是否放生坐骑？");
  game.tap("messagebox/btn_ok");
  closeRewards(game);
  EXPECT_EQ(game.window(), "horse");
  ASSERT_EQ(game.player().horse.data.size(), 1U);
  // Index 1 is the middle mount by power, the one that was never marked.
  EXPECT_EQ(game.player().horse.data[0]->id(), byPower[1]->id());

  game.open("horse_select", ChangeParams{1});
  game.tap("cb_selected");
  // Marking for release left the count at 0; picking a mount for a troop announces it once.
  EXPECT_EQ(clicks, 1);
}

TEST(MountInheritance, ASuccessIsToldOnlyOnTheInheritanceScreen) {
  Game game;
  const auto ids = enterWithMounts(game, {typeOfGrade(game.tables(), 3), typeOfGrade(game.tables(), 2)});
  // The realm's mount of grade 3 gets level 10, so the level that survives tells whether the
  // inheritance took place.
  game.realm().editCharacter([&](const realm::Character& me) { me.horses().get(ids[0]).set("level", 10); });
  game.relogin("horse");
  game.tap("pnl_item[2]/btn_inherit");  // the level-1 mount of grade 2
  game.until("horse_inherit");
  // Opens the picker, marks the first mount and confirms, which leads back to the inheritance
  // window.
  for (const char* tap : {"ImageView_1578_0", "cb_selected", "btn_ok"}) game.tap(tap);
  game.until("horse_inherit");
  // Holding the reply lets the window close between the request and its answer. The message must
  // then stay away, while the model still ends with a single mount of level 10.
  game.network().hold("horse.inherit");
  game.tap("btn_ok");
  game.tap("btn_close");
  game.until("horse");
  game.network().release();
  game.wait(0.5);
  EXPECT_FALSE(game.isVisible("messagebox"));
  EXPECT_EQ(game.player().horse.data.size(), 1U);
  EXPECT_EQ(game.player().horse.data.front()->level(), 10);
}

TEST(MountFeed, ExactlyALevelsWorthPreviewsTheNextLevelWithAnEmptyBar) {
  Game game;
  const std::vector<int> ids = enterWithMounts(game, {typeOfGrade(game.tables(), 3)});
  const Amount need = game.tables().BasicExp[1].horse_exp;
  // What one piece of grade 2 equipment gives, so the table is indexed by grade.
  const Amount perPiece = game.player().config.horse_feed[2];
  game.realm().editCharacter([&](const realm::Character& me) {
    // Leaves exactly one piece missing. If a level took 100 and a piece gave 30, the mount would
    // start at 70, and 70 + 30 has to read as level 2 with 0, not as level 1 with a full bar.
    me.horses().get(ids[0]).set("exp", need - perPiece);
    me.equips().erase();
    for (const realm::Record& troop : me.troops().children()) troop.set({{"equip1", 0}, {"equip2", 0}, {"equip3", 0}});
    for (const EquipRow& row : game.tables().BasicEquip) {
      if (row.grade == 2) {
        me.add(ObjectType::kEquip, row.id);
        break;
      }
    }
  });
  game.relogin("horse");
  game.tap("sv_items/pnl_item/btn_feed");
  game.until("horse_feed");
  game.tap("sv_skills/pnl_cell");
  EXPECT_EQ(game.text("pnl_subject/lbl_level"), "Lv.2");
  EXPECT_EQ(game.text("pnl_subject/lbl_exp"), "0/" + std::to_string(game.tables().BasicExp[2].horse_exp));
  game.tap("btn_ok");
  // Before the tap on btn_ok the new level was only a preview; this waits for the model itself to
  // reach it.
  game.until("the feeding", [&] { return game.player().horse.getHorseById(ids[0])->level() == 2; });
  EXPECT_TRUE(game.isVisible("lbl_desc"));
  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "horse");
}

TEST(MountFeed, TheGradeBoxesReplaceTheSelectionAndARefusalKeepsIt) {
  Game game;
  const std::vector<int> ids = enterWithMounts(game, {typeOfGrade(game.tables(), 3)});
  std::vector<int> pieces;
  game.realm().editCharacter([&](const realm::Character& me) {
    me.equips().erase();
    for (const realm::Record& troop : me.troops().children()) troop.set({{"equip1", 0}, {"equip2", 0}, {"equip3", 0}});
    // Creation order fixes the indices: pieces[0] is of grade 4, pieces[1] of grade 2 and
    // pieces[2] of grade 3.
    for (const int grade : {4, 2, 3}) {
      const auto row = std::ranges::find(game.tables().BasicEquip, grade, &EquipRow::grade);
      pieces.push_back(static_cast<int>(me.add(ObjectType::kEquip, row->id)["id"]));
    }
  });
  game.relogin("horse");
  game.tap("sv_items/pnl_item/btn_feed");
  game.until("horse_feed");
  const auto selected = [&] { return game.findAll("sv_skills/img_selected").size(); };
  game.tap("sv_skills/pnl_cell");
  EXPECT_EQ(selected(), 1U);
  game.tap("cb_S");
  // Two cells and not three, because the box leaves one of the pieces out.
  EXPECT_EQ(selected(), 2U);
  game.tap("cb_A");
  EXPECT_FALSE(dynamic_cast<CheckBox&>(game.find("cb_S")).isSelected());
  // Had the second box added to the first, two cells would still be marked; it leaves just the
  // grade 2 piece.
  EXPECT_EQ(selected(), 1U);

  game.network().answer("equip.feed", {{"errorno", 7}});
  game.tap("btn_ok");
  game.frames(3);
  EXPECT_EQ(game.network().count("equip.feed"), 1);
  // Each id in the text is followed by a space, the last one too.
  EXPECT_EQ(game.network().lastBody("equip.feed")["equip_id_str"].toText(), std::to_string(pieces[1]) + " ");
  EXPECT_EQ(game.player().equip.data.size(), 3U);
  // After the refusal the three pieces are still owned and the marked one is still marked, so the
  // player can try again.
  EXPECT_EQ(selected(), 1U);
}

TEST(MountInfo, OffersItsWaysOnlyOnTheLineup) {
  Game game;
  game.enterGame("horse");
  game.tap("sv_items/pnl_item/img_item_bg");
  awaitPopup(game, "horse_info");
  EXPECT_FALSE(game.isVisible("horse_info/btn_change"));
  // Where it only shows, the frame does without the buttons' band.
  const auto footOf = [&] { return game.find("pnl_frame").worldBox().y; };
  // Distance from the last talent label to the frame's lower edge, taken where the popup has no
  // buttons, as the measure for the lineup's taller frame below.
  const double talentsAbove = game.find("lbl_talent_4").worldBox().y - footOf();
  game.tap("popup/btn_close");
  game.wait(0.3);
  game.open("hero_info");
  game.tap("img_horse");
  awaitPopup(game, "horse_info");
  EXPECT_GT(game.find("lbl_talent_4").worldBox().y - footOf(), talentsAbove + 60);
  game.tap("horse_info/btn_change");
  game.until("horse_select");
  game.tap("btn_close");
  game.until("hero_info");
  game.tap("img_horse");
  game.tap("horse_info/btn_train");
  game.until("horse_train");
  // The price is 100 per level of the mount in the first troop: at level 3 it would read 300.
  EXPECT_EQ(game.text("lbl_sliver"), std::to_string(100 * game.player().troops.at(1)->horse()->level()));
  game.tap("btn_close");
  EXPECT_EQ(game.window(), "hero_info");
}

}  // namespace
}  // namespace tripod
