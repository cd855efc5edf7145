/*
 * Tests the stratagem slots, the list, the draws and the enchanting screen from the player's side.
 * A helper gives the character known stratagems and empty slots in the realm and logs in again;
 * some tests then write a slot or a level straight into the client's model, which lasts only until
 * the next login. Draws and upgrades run either against the simulated realm or against a canned
 * reply set before the tap. The checks compare labels and popups with the role, the owned
 * stratagems and the requests sent.
 */
#include "data/number_list.h"
#include "data/skill_rows.h"
#include "engine/stage.h"
#include "engine/widgets/check_box.h"
#include "features/stratagems/stratagem_params.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/exp_curve.h"
#include "model/role.h"
#include "model/role_mice.h"
#include "realm/world.h"
#include "support/game.h"

namespace tripod {
namespace {

/// The first stratagem type of that grade.
int stratagemOfGrade(const Tables& tables, int grade) {
  for (const MiceRow& row : tables.BasicMice) {
    if (row.grade == grade) return row.id;
  }
  // Zero when no row has that grade.
  return 0;
}

/// Logs in as a veteran of `level` with empty slots and stratagems of these grades, and returns their ids.
std::vector<int> enterWithStratagems(Game& game, const std::vector<int>& grades, int level = 60) {
  std::vector<int> ids;
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    me.mice().erase();
    // Empties the slots along with the stratagems, so none of them refers to one that has been
    // erased.
    me.miceSlots().set({{"role_skill_id1", 0}, {"role_skill_id2", 0}, {"role_skill_id3", 0}});
    me.lord().set("level", level);
    for (const int grade : grades) {
      ids.push_back(static_cast<int>(me.add(ObjectType::kMice, stratagemOfGrade(game.tables(), grade))["id"]));
    }
  });
  game.relogin();
  return ids;
}

TEST(StratagemSlots, OpenWithTheLevelAndTakeOneStratagemOfEachType) {
  Game game;
  // Level 19 opens the second slot but not the third, which needs 39. Two stratagems share a type,
  // so that the rule of one per type can be seen.
  const std::vector<int> ids = enterWithStratagems(game, {1, 1, 2}, 19);
  game.open("mice_list");
  EXPECT_FALSE(game.isVisible("img_item_bg_2/img_lock"));
  EXPECT_TRUE(game.isVisible("img_item_bg_3/img_lock"));
  game.tap("img_item_bg_3");
  EXPECT_EQ(game.text("float_text"), "角色等级39开启");

  game.tap("img_item_bg_1");
  EXPECT_EQ(game.window(), "mice_select");
  EXPECT_EQ(game.findAll("sv_items/lbl_name").size(), 3U);
  EXPECT_EQ(game.text("sv_items/lbl_power"), "50");  // the higher power first
  game.tap("btn_ok");
  // Confirming without a choice sends nothing and keeps the picker open.
  EXPECT_EQ(game.network().count("mice.change"), 0);
  // The list runs ids[2] with power 50, then ids[1], then ids[0], and the index counts from 1, so
  // [2] is ids[1].
  game.tap("cb_selected[2]");  // equal power: the higher id first
  game.tap("btn_ok");
  EXPECT_EQ(game.window(), "mice_list");
  EXPECT_EQ(game.player().mice.equip.role_skill_id1, ids[1]);
  EXPECT_TRUE(game.isVisible("img_item_bg_1/img_icon"));

  // The other stratagem of that type is not offered for the second slot.
  game.tap("img_item_bg_2");
  // ids[1] is in the first slot and ids[0] shares its type, which leaves ids[2] alone.
  EXPECT_EQ(game.findAll("sv_items/lbl_name").size(), 1U);
  game.tap("btn_close");

  // The info popup replaces it.
  game.tap("img_item_bg_1");
  EXPECT_EQ(game.text("popup/lbl_level"), "Lv.1");
  game.tap("popup/btn_change");
  EXPECT_EQ(game.window(), "mice_select");
  game.tap("cb_selected");
  game.tap("btn_ok");
  EXPECT_EQ(game.player().mice.equip.role_skill_id1, ids[2]);
  // The second login shows that the realm stored the change and not just the client.
  game.relogin();
  EXPECT_EQ(game.player().mice.equip.role_skill_id1, ids[2]);
}

TEST(StratagemList, RowsStand140Apart) {
  Game game;
  enterWithStratagems(game, {1, 2, 3});
  game.open("mice_list", PageParams{1});
  const auto rows = game.findAll("sv_items/pnl_item");
  // Asserted rather than expected, because fewer rows would let the loop below pass without
  // comparing anything.
  ASSERT_EQ(rows.size(), 3U);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    EXPECT_EQ(rows[row - 1]->worldBox().y - rows[row]->worldBox().y, 140) << row;
  }
}

TEST(StratagemSlots, ASlotOfAStratagemNotOwnedLooksEmptyAndIgnoresTaps) {
  Game game;
  enterWithStratagems(game, {});
  // No stratagem has this id. It is written after the login, since another login would replace it
  // with the realm's value.
  game.player().mice.equip.role_skill_id1 = 999;
  game.open("mice_list");
  EXPECT_FALSE(game.isVisible("img_item_bg_1/img_icon"));
  game.tap("img_item_bg_1");
  EXPECT_EQ(game.window(), "mice_list");
  EXPECT_FALSE(game.isVisible("mice_info"));
}

TEST(StratagemSlots, TheInfoPopupTellsTheGuideOnceItHasClosed) {
  Game game;
  const std::vector<int> ids = enterWithStratagems(game, {1});
  game.player().mice.equip.role_skill_id1 = ids[0];
  game.open("mice_list");
  int announced = 0;
  const Scope listening;
  game.client().stage().notifications().observe(listening, "mice_info_close", [&] { ++announced; });
  game.tap("img_item_bg_1");
  game.tap("popup/btn_close");
  // Gives the popup time to close, as the announcement comes only after that; the exact count also
  // rules out a second one.
  game.wait(1);
  EXPECT_FALSE(game.isVisible("mice_info"));
  EXPECT_EQ(announced, 1);
}

TEST(StratagemDraws, TenAtOnceShowTheListAndCountAsOneStepOfTheQuest) {
  Game game;
  enterWithStratagems(game, {});
  const Amount stone = game.player().role.stone;
  game.open("mice_list");
  EXPECT_EQ(game.text("lbl_stone_10"), std::to_string(game.player().config.open_mice_req.ten));
  int announced = 0;
  const Scope listening;
  game.client().stage().notifications().observe(listening, "open_mice", [&] { ++announced; });
  game.tap("btn_open_10");
  EXPECT_EQ(announced, 1);  // the guide waits for the draw
  EXPECT_EQ(game.player().mice.data.size(), 10U);
  EXPECT_EQ(game.player().role.stone, stone - game.player().config.open_mice_req.ten);
  int counted = 0;
  // The realm keeps its own count of draws, and the client's must agree with it after the reply.
  game.realm().editCharacter([&](const realm::Character& me) { counted = static_cast<int>(me.role()["mice_times"]); });
  EXPECT_EQ(game.player().role.mice_times, counted);
  // Ten stratagems were drawn, yet the quest is told of one step.
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["amount"].toInt(), 1);
  EXPECT_TRUE(game.isVisible("items_list"));
}

TEST(StratagemDraws, TheSlotPageShowsADrawsGainsInThePopupOfTheirCount) {
  Game game;
  enterWithStratagems(game, {});
  game.open("mice_list");
  // No gains open no popup, one opens get_item and five open items_list. Gains are separated by
  // commas, and the first number of each is the stratagem's id, as the 9006 at the end confirms.
  const std::vector<std::pair<Json, std::string>> cases = {
      {Json(), ""},
      {{{"inc_mice", "9001 1 1"}, {"mice_times", 12}}, "get_item"},
      {{{"inc_mice", "9002 1 1,9003 1 1,9004 1 1,9005 1 1,9006 1 1"}}, "items_list"},
  };
  for (const auto& [retval, popup] : cases) {
    SCOPED_TRACE(retval.dump());
    game.network().answer("mice.open_mice", retval);
    game.tap("btn_btn_open");
    game.wait(0.5);
    EXPECT_EQ(game.isVisible("get_item"), popup == "get_item");
    EXPECT_EQ(game.isVisible("items_list"), popup == "items_list");
    if (!popup.empty()) game.tap(popup + "/btn_close");
    // The popup must be gone before the next round, which checks that the other one is not
    // visible.
    game.wait(0.5);
  }
  // The last reply has no mice_times, so the 12 of the one before it has to remain.
  EXPECT_EQ(game.player().role.mice_times, 12);
  EXPECT_EQ(game.player().mice.data.back()->id(), 9006);
}

TEST(StratagemDraws, TheEventDiscountsBothPricesWhileItIsListed) {
  Game game;
  enterWithStratagems(game, {});
  game.skipTime(4 * kSecondsPerDay);
  const Amount stone = game.player().role.stone;
  game.open("mice_list");
  // A single draw costs 50 without the event, as the end of the test shows; 50 * 0.8 = 40.
  EXPECT_EQ(game.text("lbl_stone_1"), "40");
  EXPECT_EQ(game.text("lbl_stone_10"), "360");
  EXPECT_EQ(game.find("pnl_price_10/img_discount").image(), "images/label_zhe_8.png");
  game.tap("btn_btn_open");
  EXPECT_EQ(game.player().role.stone, stone - 40);
  EXPECT_TRUE(game.isVisible("get_item"));

  game.skipTime(30 * kSecondsPerDay);
  // Leaving for another window and coming back builds the page again, so it shows the prices of
  // the new day.
  game.open("hero_info");
  game.open("mice_list");
  EXPECT_EQ(game.text("lbl_stone_1"), "50");
  EXPECT_FALSE(game.isVisible("pnl_price_1/img_discount"));
}

TEST(StratagemEnchant, FeedsFromTheListAndReturnsToIt) {
  Game game;
  const std::vector<int> ids = enterWithStratagems(game, {3, 1, 2, 4});
  game.player().mice.equip.role_skill_id2 = ids[3];  // never food
  game.player().mice.find(ids[1])->data.level = 3;
  game.open("mice_enchant", MiceEnchantParams{.id = ids[1], .page = 1});
  EXPECT_EQ(game.text("lbl_exp"), "0/960") << "a grade-1 stratagem stored at level 3";
  // Put back before the feeding, whose sum reckons this stratagem as food at level 1.
  game.player().mice.find(ids[1])->data.level = 1;
  game.open("mice_list", PageParams{1});
  game.tap("btn_enchant");
  EXPECT_EQ(game.window(), "mice_enchant");
  EXPECT_FALSE(game.isVisible("lbl_type"));
  for (int row = 1; row <= 4; ++row) {
    const std::string label = "lbl_attr" + std::to_string(row);
    for (const std::string& part : {label + "_name", label, label + "_0"}) EXPECT_EQ(game.text(part), "") << part;
    EXPECT_FALSE(game.isVisible("img_arrow_" + std::to_string(row)));
  }
  EXPECT_EQ(game.text("lbl_exp"), "0/960");
  // The one being enchanted, ids[0], and the one in the second slot, ids[3], are left out, so
  // ids[1] and ids[2] remain as food.
  EXPECT_EQ(game.findAll("sv_skills/lbl_name").size(), 2U);
  game.tap("cb_A");
  // Each piece of food gives 30 per grade: grades 1 and 2 make 30 + 60 = 90, shown as 90/960.
  const Amount fed = 30 * 1 + 30 * 2;
  EXPECT_EQ(game.text("lbl_exp"), std::to_string(fed) + "/960");
  game.tap("btn_ok");
  EXPECT_EQ(game.player().mice.find(ids[0])->data.exp, fed);
  EXPECT_TRUE(game.isVisible("lbl_desc"));
  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "mice_list");
  EXPECT_TRUE(game.isVisible("sv_items"));
  EXPECT_FALSE(game.canTap("btn_page1"));
}

// A reply that comes to another stratagem's screen makes its own stratagem the one that grows from then on.
TEST(StratagemEnchant, TheRepliedStratagemBecomesTheTarget) {
  Game game;
  const std::vector<int> ids = enterWithStratagems(game, {3, 1, 2});
  const auto& replied = game.player().mice.find(ids[0]);
  game.open("mice_enchant", MiceEnchantParams{.id = ids[1], .page = 2});
  game.tap("cb_S");
  // The screen was opened for ids[1], but the reply names ids[0] and brings its new level and
  // experience.
  game.network().answer("mice.upgrade", {{"id", ids[0]}, {"exp", Json{{"level", 2}, {"exp", 300}}}});
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.text("pnl_subject/lbl_name"), replied->info().name);
  EXPECT_EQ(game.text("pnl_subject/lbl_level"), "Lv2");
  EXPECT_EQ(game.findAll("sv_skills/img_selected").size(), 0U);
  // ids[0] has left the list as the new target, and ids[1], the former target, has joined ids[2]
  // in it.
  EXPECT_EQ(game.findAll("sv_skills/lbl_name").size(), 2U) << "the food of the replied stratagem";

  game.tap("cb_A");
  // The preview builds on the replied experience: 300 + 90 = 390.
  EXPECT_EQ(game.text("lbl_exp"), std::to_string(300 + 30 * 1 + 30 * 2) + "/960") << "its preview";
  game.tap("btn_ok");
  const Json sent = game.network().lastBody("mice.upgrade");
  // The request after the switch must name the new target too, not just the labels on the screen.
  EXPECT_EQ(sent["id"].toInt(), ids[0]);
  EXPECT_EQ(sent["skill_id_str"].toText(), idListText({ids[1], ids[2]}));
}

}  // namespace
}  // namespace tripod
