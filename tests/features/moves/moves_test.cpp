/*
 * Checks the screens for moves: the list, the upgrade by feeding other moves, the info popup and
 * the picker that fills a troop's slot. Most tests prepare the realm's character with a known set
 * of moves, log in again and then work through the widgets. They compare the labels with the
 * experience curve in the tables, and the request bodies and the client's player data with the ids
 * handed out at the start.
 */
#include "base/numbers.h"
#include "common/popups/zhaoshi_info.h"
#include "data/number_list.h"
#include "data/skill_rows.h"
#include "engine/widgets/check_box.h"
#include "model/exp_curve.h"
#include "model/hero.h"
#include "model/role_heros.h"
#include "model/role_skills.h"
#include "model/role_troops.h"
#include "realm/world.h"
#include "shell/params/lineup_params.h"
#include "shell/params/move_params.h"
#include "shell/window.h"
#include "support/game.h"
#include "support/lineup.h"

namespace tripod {
namespace {

using testing::ElementsAre;

/// The first move type of that grade that is not passive.
int moveOfGrade(const Tables& tables, int grade) {
  for (const SkillRow& row : tables.BasicSkills) {
    if (row.grade == grade && row.type != 0 && row.odds > 0) return row.id;
  }
  // Zero means that no row matched, so callers should ask for a grade that the tables hold.
  return 0;
}

/// Logs in as a veteran whose troops wear no moves and who owns moves of these grades, and returns their ids.
std::vector<int> enterWithMoves(Game& game, const std::vector<int>& grades) {
  // Filled in the order of `grades`, so ids[i] is the move of grades[i]. The tests index by this.
  // A grade given twice yields two moves of the same type with their own ids.
  std::vector<int> ids;
  game.enterGame();
  game.realm().editCharacter([&](const realm::Character& me) {
    me.skills().erase();
    // The slots are emptied because the moves that they may name have just been erased.
    for (const realm::Record& troop : me.troops().children()) troop.set({{"skill1", 0}, {"skill2", 0}});
    for (const int grade : grades) {
      ids.push_back(static_cast<int>(me.add(ObjectType::kSkill, moveOfGrade(game.tables(), grade))["id"]));
    }
  });
  // The edit changes the realm's character, while the client still holds the player from its first
  // login.
  game.relogin();
  return ids;
}

TEST(MoveCurve, GivesTheHighestLevelReachedAndTheTopAsMax) {
  const Game game;
  const auto& curve = game.tables().BasicSkillsExp;
  struct Case {
    int grade;
    Amount total;
    int level;
    std::string text;
    double percent;
  };
  // Reaching a threshold counts as the next level: 60 of grade 1 is already level 2. The total is
  // not reduced by the thresholds passed, so it then reads 60/120, which is 50 percent. 1000/1920
  // is 52.08 and is given as 52. From the top level on, the text ends in "max" and the percentage
  // stays at 100, however large the total.
  for (const Case& c : {Case{1, 30, 1, "30/60", 50}, Case{1, 60, 2, "60/120", 50}, Case{2, 1000, 5, "1000/1920", 52},
                        Case{4, 153600, 12, "153600/max", 100}, Case{1, 999999, 12, "999999/max", 100}}) {
    const auto standing = standingOn(curve, c.grade, c.total);
    ASSERT_TRUE(standing) << c.total;
    EXPECT_EQ(standing->level, c.level) << c.total;
    EXPECT_EQ(standing->text(), c.text);
    EXPECT_EQ(standing->percent(), c.percent) << c.total;
  }
  // Grades 5 and 0 have no curve, which gives an empty result instead of a level.
  EXPECT_FALSE(standingOn(curve, 5, 100));
  EXPECT_FALSE(standingOn(curve, 0, 100));
}

TEST(MoveList, RowsOfTheHighestGradeFirstStand132Apart) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {1, 3, 2});
  game.open("zhaoshi_list");
  const auto rows = game.findAll("sv_items/pnl_item");
  ASSERT_EQ(rows.size(), 3U);
  // A row is as high as the distance between two centres, so the rows touch without gap or
  // overlap.
  EXPECT_EQ(rows[0]->worldBox().height, 132);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    EXPECT_EQ(std::abs(rows[row]->worldBox().center().y - rows[row - 1]->worldBox().center().y), 132) << row;
  }
  EXPECT_EQ(game.text("sv_items/lbl_name"), game.player().skills.find(ids[1])->info().name);
}

// The player has come back from the upgrade screen before its reply: the moves that it fed leave the list.
TEST(MoveList, AnUpgradeAnsweredAfterTheWayBackTakesTheFedMovesOff) {
  Game game;
  enterWithMoves(game, {4, 1, 1});
  game.open("zhaoshi_list");
  game.tap("btn_enchant");
  game.tap("cb_S");
  // Holding the reply lets btn_cancel come first. The list therefore still has three rows until
  // release(), and then loses the two grade 1 moves that were fed.
  game.network().hold("skills.upgrade");
  game.tap("btn_ok");
  game.tap("btn_cancel");
  ASSERT_EQ(game.window(), "zhaoshi_list");
  EXPECT_EQ(game.findAll("sv_items/pnl_item").size(), 3U);
  game.network().release();
  game.wait(0.5);
  EXPECT_EQ(game.findAll("sv_items/pnl_item").size(), 1U);
}

TEST(MoveEnchant, TheGradeBoxesReplaceTheSelectionAndThePreviewFollows) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {4, 1, 2, 3, 1});
  game.open("zhaoshi_list");
  game.tap("btn_enchant");  // the grade 4 move leads
  EXPECT_EQ(game.window(), "zhaoshi_enchant");
  EXPECT_EQ(game.text("pnl_subject/lbl_level"), "Lv1");
  EXPECT_EQ(game.text("lbl_exp"), "0/480");
  EXPECT_EQ(game.findAll("sv_skills/img_selected").size(), 0U);

  std::vector<Amount> values;
  for (const int id : ids) values.push_back(game.player().skills.find(id)->info().exp);
  // Adds up what the moves at these positions in `ids` are worth as food, which is the `exp` of
  // their type.
  const auto fed = [&](const std::vector<int>& picks) {
    Amount exp = 0;
    for (const int pick : picks) exp += values[pick];
    return exp;
  };
  // Of the food, positions 1, 2 and 4 have grades 1, 2 and 1, and position 3 has grade 3. cb_A
  // takes the three up to grade 2, cb_S takes all four. Choosing S clears A, and tapping S again
  // clears the selection.
  game.tap("cb_A");
  EXPECT_EQ(game.findAll("sv_skills/img_selected").size(), 3U);
  EXPECT_EQ(game.text("lbl_exp"), standingOn(game.tables().BasicSkillsExp, 4, fed({1, 2, 4}))->text());
  game.tap("lbl_cb_S");  // the caption
  EXPECT_FALSE(dynamic_cast<CheckBox&>(game.find("cb_A")).isSelected());
  EXPECT_EQ(game.findAll("sv_skills/img_selected").size(), 4U);
  game.tap("cb_S");
  EXPECT_EQ(game.findAll("sv_skills/img_selected").size(), 0U);
  EXPECT_EQ(game.text("lbl_exp"), "0/480");

  game.tap("btn_ok");  // nothing selected
  EXPECT_EQ(game.network().count("skills.upgrade"), 0);
  game.tap("cb_S");
  game.tap("ImageView_2419");  // drops the first grade 1 move
  game.tap("btn_ok");
  // The request lists the ids with a space after each one, the last included.
  EXPECT_EQ(game.network().lastBody("skills.upgrade")["skill_id_str"].toText(),
            std::to_string(ids[2]) + " " + std::to_string(ids[3]) + " " + std::to_string(ids[4]) + " ");
  EXPECT_EQ(game.text("float_text"), "强化成功！");
  const Amount grown = game.player().skills.find(ids[0])->data.exp;
  // The leading move started at 0, so its experience is now exactly the sum of what it was fed.
  EXPECT_EQ(grown, fed({2, 3, 4}));
  EXPECT_EQ(game.text("lbl_exp"), standingOn(game.tables().BasicSkillsExp, 4, grown)->text());
  EXPECT_EQ(game.findAll("ImageView_2419").size(), 1U);
  EXPECT_TRUE(dynamic_cast<CheckBox&>(game.find("cb_S")).isSelected());

  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "zhaoshi_list");
  EXPECT_EQ(game.findAll("sv_items/lbl_name").size(), 2U);
  game.relogin();
  EXPECT_EQ(game.player().skills.find(ids[0])->data.exp, grown);
}

TEST(MoveEnchant, AnInnateMoveTakesEveryUnwornMoveAndNamesItsHero) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {1});
  game.open("hero_info");
  const auto hero = game.player().troops.at(1)->hero();
  game.tap("img_zhaoshi1");
  EXPECT_FALSE(game.canTap("popup/btn_change"));
  game.tap("popup/btn_enchant");
  EXPECT_EQ(game.window(), "zhaoshi_enchant");
  game.tap("ImageView_2419");
  game.tap("btn_ok");
  const Json body = game.network().lastBody("skills.upgrade");
  // An innate move has no id of its own, so the request sends 0 and names the hero instead. The
  // experience then lands in the hero's `skill_exp`.
  EXPECT_EQ(body["id"].toInt(), 0);
  EXPECT_EQ(body["hero_id"].toInt(), hero->id());
  EXPECT_EQ(hero->data.skill_exp, game.tables().BasicSkills[moveOfGrade(game.tables(), 1)].exp);
  EXPECT_TRUE(game.player().skills.data.empty());
  EXPECT_TRUE(game.isVisible("lbl_desc"));
  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "hero_info");
}

TEST(MoveEnchant, TheAttributeRowsShowTheNextLevelOnEntryAndTheNewOneAfterAnUpgrade) {
  Game game;
  int type = 0;
  // There is no break, so the last fitting row wins.
  for (const SkillRow& row : game.tables().BasicSkills) {
    if (!row.attribute.empty() && row.grade == 1) type = row.id;
  }
  ASSERT_NE(type, 0);
  game.enterGame();
  int subject = 0;
  int food = 0;
  game.realm().editCharacter([&](const realm::Character& me) {
    me.skills().erase();
    for (const realm::Record& troop : me.troops().children()) troop.set({{"skill1", 0}, {"skill2", 0}});
    subject = static_cast<int>(me.add(ObjectType::kSkill, type)["id"]);
    food = static_cast<int>(me.add(ObjectType::kSkill, moveOfGrade(game.tables(), 1))["id"]);
  });
  game.relogin();
  const auto move = game.player().skills.find(subject);
  const std::size_t rows = move->getAttributeList(1).size();
  ASSERT_GT(rows, 0U);
  // If levels 1 and 2 showed the same value, the checks below could not tell the two columns
  // apart.
  ASSERT_NE(move->getAttributeList(1)[0].val_str, move->getAttributeList(2)[0].val_str);
  // Compares the left column with level `now` and the right one with level `after`. The screen has
  // four rows; those beyond the move's attributes must be blank and without an arrow.
  const auto shows = [&](int now, int after) {
    for (std::size_t row = 1; row <= 4; ++row) {
      const std::string label = "lbl_attr" + std::to_string(row);
      const bool filled = row <= rows;
      EXPECT_EQ(game.text(label), filled ? move->getAttributeList(now)[row - 1].val_str : "") << row;
      EXPECT_EQ(game.text(label + "_0"), filled ? move->getAttributeList(after)[row - 1].val_str : "") << row;
      EXPECT_EQ(game.isVisible("img_arrow_" + std::to_string(row)), filled) << row;
    }
  };
  game.open("zhaoshi_enchant", MoveEnchantParams{.parent = "zhaoshi_list", .id = subject});
  shows(1, 2);
  // The scripted reply jumps from level 1 to 3, so the new values must come from the reply and not
  // from the preview of level 2. Afterwards both columns show level 3, since nothing is selected
  // any more.
  game.network().answer(
      "skills.upgrade",
      {{"id", subject}, {"dec_skill", std::to_string(food)}, {"exp", Json{{"level", 3}, {"exp", 130}}}});
  game.tap("ImageView_2419");
  game.tap("btn_ok");
  game.wait(0.5);
  shows(3, 3);
}

// A reply that comes to another move's screen makes its own move the one that grows from then on.
TEST(MoveEnchant, TheRepliedMoveBecomesTheOneOnTheScreen) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {3, 1, 2});
  const auto replied = game.player().skills.find(ids[0]);
  game.open("zhaoshi_enchant", MoveEnchantParams{.parent = "zhaoshi_list", .id = ids[1]});
  game.tap("cb_S");
  // The screen was opened for ids[1], but the reply names ids[0]. It has no `dec_skill`, so no
  // move is used up, and once ids[0] is the subject both other moves are offered as food.
  game.network().answer("skills.upgrade", {{"id", ids[0]}, {"exp", Json{{"level", 2}, {"exp", 500}}}});
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.text("pnl_subject/lbl_name"), replied->info().name);
  EXPECT_EQ(game.text("pnl_subject/lbl_level"), "Lv2");
  EXPECT_EQ(game.text("lbl_type"), replied->getTypeStr());
  EXPECT_EQ(game.findAll("sv_skills/lbl_name").size(), 2U) << "the food of the replied move";

  game.tap("cb_A");
  game.tap("btn_ok");
  const Json sent = game.network().lastBody("skills.upgrade");
  EXPECT_EQ(sent["id"].toInt(), ids[0]);
  EXPECT_EQ(sent["skill_id_str"].toText(), idListText({ids[1], ids[2]}));
}

/// A parent that keeps what it was opened with.
class Elsewhere final : public WINDOW {
 public:
  static constexpr auto kName = "elsewhere";
  explicit Elsewhere(Client& client) : WINDOW(client, kName, "brisko/parts/backdrop.json") {}

  // Unset until the window is first entered; true when it was opened without parameters.
  std::optional<bool> plain;

 private:
  void onEnter(const WindowParams& given) override {
    plain = given.empty();
    given.acceptAny();
  }
};

TEST(MoveEnchant, TheStoredLevelSetsTheNextThresholdAndCancelOpensAnotherParentPlainly) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {1});
  game.get<WindowFactory>().add<Elsewhere>();
  const auto move = game.player().skills.find(ids[0]);
  // The experience is 0 in all three cases, which by itself would mean level 1 and "0/60". The
  // texts "0/240" and "0/max" can therefore only come from the stored level, 3 or 12.
  for (const auto& [level, shown] : {std::pair{3, "0/240"}, {1, "0/60"}, {12, "0/max"}}) {
    move->data.level = level;
    move->data.exp = 0;
    game.open("zhaoshi_enchant", MoveEnchantParams{.parent = Elsewhere::kName, .id = ids[0]});
    EXPECT_EQ(game.text("lbl_exp"), shown) << level;
    game.tap("btn_cancel");
    EXPECT_EQ(game.window(), Elsewhere::kName);
    EXPECT_EQ(game.get<Elsewhere>().plain, true);
  }
}

TEST(MoveEnchant, AGradeWithoutACurveShowsWhatItHasAndSendsNothing) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {1, 1});
  const auto move = game.player().skills.find(ids[0]);
  // No such row ships; a patch could bring one.
  const_cast<SkillRow&>(move->info()).grade = 5;
  move->data.exp = 77;
  game.open("zhaoshi_enchant", MoveEnchantParams{.parent = "zhaoshi_list", .id = ids[0]});
  // Without a curve there is no threshold to show, so the label has the bare experience, and
  // selecting food does not change it.
  EXPECT_EQ(game.text("lbl_exp"), "77");
  game.tap("cb_S");
  EXPECT_EQ(game.text("lbl_exp"), "77");
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("skills.upgrade"), 0);
}

TEST(MoveInfoPopup, OffersWhatEachCallerMayDo) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {3});
  const int passive = [&] {
    for (const SkillRow& row : game.tables().BasicSkills) {
      if (row.type == 0) return row.id;
    }
    return 0;
  }();
  // Shown with nothing but a skill, the popup offers neither button. The odds are hidden too for
  // this passive move.
  game.get<ccZhaoShiInfo>().show(
      {.skill = std::make_shared<cSkill>(game.player(), SkillData{.skill_id = passive, .level = 3})});
  game.wait(0.3);
  EXPECT_EQ(game.text("popup/lbl_level"), "Lv.3");
  EXPECT_FALSE(game.isVisible("btn_change") || game.isVisible("btn_enchant") || game.isVisible("lbl_odds"));
  game.tap("popup/btn_close");
  game.wait(0.3);

  game.open("zhaoshi_list");
  game.tap("img_item_bg");
  const SkillRow& type = game.player().skills.find(ids[0])->info();
  EXPECT_EQ(game.text("lbl_odds"), numberToText(type.oddsAt(1)) + "%");
  EXPECT_TRUE(game.isVisible("popup/btn_change"));
  // Opened from the list there is no slot to change, so the button is visible but cannot be
  // tapped.
  EXPECT_FALSE(game.canTap("popup/btn_change"));
  game.tap("popup/btn_enchant");
  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "zhaoshi_list");
}

TEST(MovePicker, PutsTheMoveIntoTheSlotAndTheInfoPopupChangesIt) {
  Game game;
  const std::vector<int> ids = enterWithMoves(game, {1, 3});
  game.open("hero_info");
  game.tap("img_zhaoshi3");
  EXPECT_EQ(game.window(), "zhaoshi_select");
  EXPECT_EQ(game.text("sv_items/lbl_power"), "75");  // the higher power first
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("troops.skill"), 0);
  // Ticking and unticking leaves nothing chosen, so btn_ok must again send no request.
  game.tap("cb_selected");
  game.tap("cb_selected");
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("troops.skill"), 0);
  game.tap("cb_selected");
  game.tap("btn_ok");
  EXPECT_EQ(game.window(), "hero_info");
  // The third picture stands for `skill2`; the first one is the hero's innate move.
  EXPECT_EQ(troopData(game, 1).skill2, ids[1]);

  game.tap("img_zhaoshi3");
  // The slot is filled now, so the picture opens the info popup, and the picker is reached from
  // there.
  game.tap("popup/btn_change");
  EXPECT_EQ(game.window(), "zhaoshi_select");
  EXPECT_EQ(game.text("sv_items/lbl_equipment"), "装备于：" + game.player().troops.at(1)->hero()->name());
  // The worn move is in the first row, so the second box picks the other one, ids[0].
  game.tap("cb_selected[2]");
  game.tap("btn_ok");
  EXPECT_EQ(troopData(game, 1).skill2, ids[0]);

  // From the second slot the upgrade tears the lineup down.
  game.tap("img_zhaoshi3");
  game.tap("popup/btn_enchant");
  game.tap("btn_cancel");
  EXPECT_EQ(game.window(), "hero_info");
}

}  // namespace
}  // namespace tripod
