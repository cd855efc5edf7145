/*
 * Plays recorded duels in the duel window and checks the fight, its closing phase, the result
 * panel and the way back. Most tests take the small record of handMade(), change the one part they
 * are about and open the window with it. The others let the game request a duel or feed it a
 * reply. The window's health() is filled only while a fight runs, so untilTheEnd() samples it up
 * to the result panel and keeps the last values for comparison.
 */
#include <set>

#include "common/popups/level_up.h"
#include "common/popups/level_up_new.h"
#include "data/fields.h"
#include "engine/armature.h"
#include "engine/audio.h"
#include "engine/bone.h"
#include "engine/stage.h"
#include "features/battle/battle_fixture.h"
#include "features/battle/result_panel_check.h"
#include "features/duel/duel_window.h"
#include "features/duel/ui_battle3.h"
#include "shell/params/movie_params.h"

namespace tripod {
namespace {

using combat::DuelHero;

// Holds the game and the last health seen, which untilTheEnd() overwrites on each run, replays
// included.
class DuelTest : public testing::Test {
 protected:
  DuelTest() {
    game.enterGame();
    // Registers a Caller under the adventure's name, so that tests can read the parameters with
    // which the duel window returns there.
    game.get<WindowFactory>().add<Caller<kAdventure>>();
  }

  /// What each hero has left once the record has run, by battle index.
  static std::vector<double> lastHealth(const combat::DuelRetval& duel) {
    // Starts from each hero's initial health and lets each hit overwrite its target's with the
    // value the record gives, so the last hit counts. Heroes must be listed in the order of their
    // battle index, since d_index is used as the position; at() throws if it is out of range.
    std::vector<double> health;
    for (const DuelHero& hero : duel.heroes()) health.push_back(hero.hp);
    for (const combat::DuelEntry& entry : duel.combat) {
      for (const combat::DuelAction& action : entry.round_arr) {
        for (const combat::DuelHit& hit : action.round) health.at(static_cast<std::size_t>(hit.d_index)) = hit.hp;
      }
    }
    // A blow may take more than is left, but health is compared as 0 at the least.
    for (double& each : health) each = std::max(0.0, each);
    return health;
  }

  const DuelWindow& window() const { return game.get<DuelWindow>(); }

  void untilTheEnd() {
    // Health is empty before the fight starts and again once it is over. Waiting for the first
    // values and then storing only those that are not empty keeps the final state.
    game.until("the health", [&] { return !window().health().empty(); });
    last_ = window().health();
    game.until("pnl_result", [&] {
      if (!window().health().empty()) last_ = window().health();
      return game.isVisible("pnl_result");
    });
  }

  /// One side of two heroes against one of one, who deals 10 with a blow and takes 100 a blow.
  DuelParams handMade() {
    DuelParams params;
    combat::DuelRetval& duel = params.result.retval.emplace();
    duel.baseInfo.att.guidInfo.char_name = "刘备";
    duel.baseInfo.def.guidInfo.char_name = "黄巾";
    // Battle indexes run on across both sides: 0 and 1 attack, 2 defends. The third value is the
    // initial health and the fifth the icon.
    duel.baseInfo.att.square = {DuelHero{0, "关羽", 300, 100, 10, 1}.write(),
                                DuelHero{1, "张飞", 300, 90, 11, 0}.write()};
    duel.baseInfo.def.square = {DuelHero{2, "张角", 500, 80, 47, 3}.write()};
    // A hit names its target, the damage and the health left, so hero 2 goes from 500 to 400 to
    // 300 and hero 0 from 300 to 290. One action has no hits and one uses the move 99999; a test
    // below relies on both, so keep them when changing the record.
    duel.combat = {{.a_troops = {0, 1},
                    .d_troops = {2},
                    .round_arr = {{.a_index = 0, .round = {{2, 100, 400}}},
                                  {.a_index = 2, .round = {}},
                                  {.a_index = 1, .magic = 99999, .round = {{2, 100, 300}}},
                                  {.a_index = 2, .round = {{0, 10, 290}}}}}};
    // 1 means that the attacker won, 0 that he lost.
    duel.results = 1;
    return params;
  }

  Game game;
  std::vector<double> last_;
};

TEST_F(DuelTest, PlaysTheStandInsDuelToItsHealthAndWinnerThenReplaysAndGoesBack) {
  std::string reply;
  // The filter only copies the reply and passes it on unchanged. The expected health and winner
  // are then read from the same text that the window received.
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    if (request.command == "combat.go") reply = text;
    return text;
  });
  game.openDuel(0, 2, 3);
  ASSERT_EQ(game.window(), kDuelWindow);
  const auto duel = readRecord<combat::DuelRetval>(Json::parse(reply).value()["retval"]);
  untilTheEnd();
  EXPECT_EQ(last_, lastHealth(duel));
  EXPECT_EQ(game.isVisible("img_win"), duel.won());
  EXPECT_EQ(game.isVisible("img_lose"), !duel.won());
  EXPECT_FALSE(game.isVisible("pnl_9"));
  int stars = 0;
  for (const char* star : {"img_star1", "img_star2", "img_star3"}) stars += game.isVisible(star) ? 1 : 0;
  // A won duel whose record has no stars compares with -1, which the count can never be, so the
  // test fails instead of accepting 0.
  EXPECT_EQ(stars, duel.won() ? duel.m_stars.value_or(-1) : 0);

  game.tap("btn_replay");
  EXPECT_FALSE(game.isVisible("pnl_result"));
  // Playing the record again must reach the same health, which shows that the first run did not
  // alter it.
  untilTheEnd();
  EXPECT_EQ(last_, lastHealth(duel));
  game.tap("btn_close");
  EXPECT_EQ(game.window(), kAdventure);
  EXPECT_TRUE(game.get<Caller<kAdventure>>().params.is<BackParams>());
}

TEST_F(DuelTest, ARecordWhoseRoundsRanOutEndsInTheTugOfWar) {
  DuelParams params = handMade();
  // The surplus of both sides is what brings on the tug of war after the rounds. 1200 against 900
  // makes the attacker its winner.
  params.result.retval->a_surplusValue = combat::Surplus{1200, 400, 400, 400};
  params.result.retval->d_surplusValue = combat::Surplus{900, 300, 300, 300};
  game.open(kDuelWindow, params);
  game.until("the tug of war", [&] { return game.get<uiBattle3>().tugOfWar() != nullptr; });
  game.until("pnl_result");
  EXPECT_EQ(game.get<uiBattle3>().tugOfWar()->winner(), combat::TugOfWar::Winner::kAttacker);
  EXPECT_TRUE(game.isVisible("img_win"));
}

// Gathers the distinct speeds of the armatures in a whole subtree. A set suffices, since the
// question is which speeds occur and not how often.
void collectSpeeds(const Node& node, std::set<double>& speeds) {
  if (const auto* armature = dynamic_cast<const Armature*>(&node)) speeds.insert(armature->speed());
  for (const auto& child : node.children()) collectSpeeds(*child, speeds);
}

TEST_F(DuelTest, EveryAnimationPlaysSlowerButTheFinalPhaseAsAuthored) {
  DuelParams params = handMade();
  params.result.retval->a_surplusValue = combat::Surplus{1200, 400, 400, 400};
  params.result.retval->d_surplusValue = combat::Surplus{900, 300, 300, 300};
  game.open(kDuelWindow, params);
  std::set<double> fight;
  // Samples the stage again and again, because animations come and go during the fight. It returns
  // before collecting once the tug of war exists, so that the speeds of that phase stay out of the
  // set.
  game.until("the tug of war", [&] {
    if (game.get<uiBattle3>().tugOfWar() != nullptr) return true;
    collectSpeeds(game.client().stage().root(), fight);
    return false;
  });
  // Equality demands both that some armature was seen and that none ran at another speed. The
  // later check only asks that 1.0 occurs, as other armatures may still be on the stage.
  EXPECT_EQ(fight, std::set<double>{0.8});
  std::set<double> tug;
  collectSpeeds(game.client().stage().root(), tug);
  EXPECT_TRUE(tug.contains(1.0));
}

TEST_F(DuelTest, ADefeatOffersTheShortcutsWithoutStarsAndTheNewLevelShowsOnce) {
  DuelParams params = handMade();
  params.result.retval->results = 0;
  // The record names two stars although the duel is lost, so hidden stars must come from the
  // defeat and not from missing data.
  params.result.retval->m_stars = 2;
  params.result.retval->up_level = 12;
  game.open(kDuelWindow, params);
  untilTheEnd();
  EXPECT_TRUE(game.isVisible("img_lose"));
  EXPECT_FALSE(game.isVisible("Label_15165"));
  for (const char* star : {"img_star1", "img_star2", "img_star3"}) EXPECT_FALSE(game.isVisible(star)) << star;
  for (const char* shortcut : {"btn_1", "btn_2", "btn_3"}) EXPECT_TRUE(game.isVisible(shortcut)) << shortcut;
  EXPECT_TRUE(game.get<ccLevelUp>().display());
  // Closing it may bring the feature that the level opens.
  game.until("the popups closed", [&] {
    game.get<ccLevelUp>().hide();
    game.get<ccLevelUpNew>().hide();
    return !game.get<ccLevelUp>().display() && !game.get<ccLevelUpNew>().display() && game.isVisible("btn_replay");
  });
  game.wait(1);

  game.tap("btn_replay");
  untilTheEnd();
  // The level was announced after the first run; the replay of the same record must not announce
  // it again.
  EXPECT_FALSE(game.get<ccLevelUp>().display());
  game.tap("btn_2");
  EXPECT_EQ(game.window(), kEquipmentListWindow);
}

TEST_F(DuelTest, NothingStandsOverTheHeadingOfTheResultWonOrLost) {
  // A defeat, a victory without loot and one with two items, since each arranges the panel
  // differently.
  for (const auto& [results, loot] : {std::pair(0, 0), std::pair(1, 0), std::pair(1, 2)}) {
    DuelParams params = handMade();
    params.result.retval->results = results;
    params.result.retval->m_stars = 3;
    params.result.retval->items_list =
        DisplayItems(loot, DisplayItem{.grade = 2, .picture = "items/1-1.png", .amount = "5"});
    // Goes back to the adventure first, so that each case opens the duel window anew.
    game.open(kAdventure);
    game.open(kDuelWindow, params);
    untilTheEnd();
    game.wait(1);
    EXPECT_THAT(overHeading(game), testing::IsEmpty()) << "results " << results << ", loot " << loot;
  }
}

TEST_F(DuelTest, WithoutAParentTheCampaignIsShownAgainAlsoOnAStageThatOpenedNone) {
  DuelParams params = handMade();
  // Without a parent the window has no caller to return to, and the adventure takes its place.
  params.parent.clear();
  params.result.retval->map_id = 5;
  params.result.retval->new_map = 5;
  game.open(kDuelWindow, params);
  untilTheEnd();
  game.tap("btn_close");
  EXPECT_EQ(game.window(), kAdventure);
  EXPECT_TRUE(game.get<Caller<kAdventure>>().params.is<BackParams>());
}

TEST_F(DuelTest, AnActionWithoutHitsAndAnUnknownMoveGoOn) {
  game.open(kDuelWindow, handMade());
  untilTheEnd();
  // The hits alone decide the health: the action without hits and the unknown move neither stop
  // the run nor change it. The record gives the defender no power, which is shown as question
  // marks.
  EXPECT_EQ(last_, (std::vector<double>{290, 300, 300}));
  EXPECT_EQ(game.text("lbl_power_right"), "???");
}

TEST_F(DuelTest, EachDamageNumberRisesOverItsTargetWhollyOnTheScreen) {
  DuelParams params = handMade();
  // A full column of rows puts one pair in the top row and one in the bottom row.
  combat::DuelRetval& duel = *params.result.retval;
  duel.baseInfo.att.square.clear();
  duel.baseInfo.def.square.clear();
  combat::DuelEntry& entry = duel.combat.front();
  entry = {};
  // Nine heroes a side: attackers take the indexes 0 to 8 and defenders 9 to 17, so row 0 pairs 0
  // with 9 and row 8 pairs 8 with 17.
  for (int row = 0; row < 9; ++row) {
    duel.baseInfo.att.square.push_back(DuelHero{row, "关羽", 300, 100, 10, 1}.write());
    duel.baseInfo.def.square.push_back(DuelHero{9 + row, "张角", 99999, 80, 47, 3}.write());
    entry.a_troops.push_back(row);
    entry.d_troops.push_back(9 + row);
  }
  // The four blows strike 9, 0, 17 and 8, the top and bottom rows on both sides, with five-digit
  // damage to make the numbers wide.
  entry.round_arr = {{.a_index = 0, .round = {{9, 99999, 1}}},
                     {.a_index = 9, .round = {{0, 12345, 0}}},
                     {.a_index = 8, .round = {{17, 99999, 1}}},
                     {.a_index = 17, .round = {{8, 88888, 0}}}};
  std::set<std::pair<bool, bool>> seen;  // by side and by half of the screen
  // Checks on each frame, as the numbers move while they are shown and a single look could miss
  // the moment they leave the screen.
  game.watchFrames([&] {
    for (Widget* number : game.findAll("dec_hp")) {
      // A number is attached to the hero it strikes, so its parent leads to the portrait and the
      // name it is compared with.
      const Widget& target = *dynamic_cast<Widget*>(number->parent());
      const Rect box = dynamic_cast<Armature&>(*number).bone("Layer2").display()->find("lbl_number").worldBox();
      auto& figure = dynamic_cast<Armature&>(*target.find("pnl_head").children().front());
      const Rect portrait = figure.bone("pnl_head").display()->worldBox();
      // With its lower left and upper right corners inside the 640 by 960 screen, the whole box is
      // inside.
      EXPECT_TRUE(Rect(0, 0, 640, 960).contains(box.origin()) &&
                  Rect(0, 0, 640, 960).contains({box.right(), box.top()}))
          << box.x << " " << box.y << " " << box.width << " " << box.height;
      EXPECT_TRUE(box.intersects(portrait)) << box.center().x << " " << box.center().y;
      EXPECT_FALSE(box.intersects(target.find("lbl_name").worldBox())) << box.center().x << " " << box.center().y;
      // Notes the quarter of the screen in which the struck portrait lies. Four different entries
      // at the end prove that the checks really ran in all the corners.
      seen.emplace(portrait.center().x > 320, portrait.center().y > 480);
    }
  });
  game.open(kDuelWindow, params);
  game.until("pnl_result");
  // Removes the callback, which refers to local variables of this test.
  game.watchFrames(nullptr);
  EXPECT_EQ(seen.size(), 4U);

  // Nor do the buttons of the result lie over each other.
  const Rect replay = game.find("btn_replay").worldBox();
  // The replay button is on the left, so the middle of the pair lies halfway between its left edge
  // and the right edge of the close button.
  const Rect close = game.find("btn_close").worldBox();
  EXPECT_FALSE(replay.intersects(close));
  EXPECT_NEAR((replay.x + close.right()) / 2, 320, 1) << "the pair stands in the middle of the panel";
}

TEST_F(DuelTest, TheHealthFigureStandsClearOfItsBar) {
  game.open(kDuelWindow, handMade());
  game.until("lbl_hp");
  for (Widget* figure : game.findAll("lbl_hp")) {
    const Widget& row = *dynamic_cast<Widget*>(figure->parent());
    EXPECT_FALSE(figure->worldBox().intersects(row.find("hp_bar").worldBox()));
    EXPECT_FALSE(figure->worldBox().intersects(row.find("lbl_soldier").worldBox()));
  }
}

TEST_F(DuelTest, AnIconWithoutAPictureLeavesThePictureOfTheLayout) {
  DuelParams params = handMade();
  combat::DuelRetval& duel = *params.result.retval;
  // The icon 99999 is given to the attacking lord and to his first hero, and the surplus adds the
  // tug of war, so that the run to the panel passes through each phase with the picture lacking.
  duel.baseInfo.att.guidInfo.icon = 99999;
  duel.baseInfo.att.square[0] = DuelHero{0, "关羽", 300, 100, 99999, 1}.write();
  duel.a_surplusValue = combat::Surplus{1200, 400, 400, 400};
  duel.d_surplusValue = combat::Surplus{900, 300, 300, 300};
  game.open(kDuelWindow, params);
  EXPECT_NE(game.find("pnl_head_left/img_head").image(), "items/99999-1.png");
  game.until("pnl_result");
}

TEST_F(DuelTest, AReplyWithoutARecordOrWithoutAFightOpensNothing) {
  game.open(kAdventure);
  // The first reply has no record at all, the second has a result but no combat; neither may leave
  // the adventure.
  for (const char* text : {R"({"error": {"code": 0, "msg": ""}})",
                           R"({"error": {"code": 0, "msg": ""}, "retval": {"errorno": 0, "results": 1}})"}) {
    game.network().answerText("combat.go", text);
    game.openDuel(0, 2, 3);
    EXPECT_EQ(game.window(), kAdventure) << text;
  }
}

TEST_F(DuelTest, TheMusicFollowsTheRivalryOrElseTheStage) {
  // Takes the first stage of the given type. Ids may have gaps, which give null and are passed
  // over, and 0 is returned if no stage matches.
  const auto stageOf = [&](StageType type) {
    for (int id = 1; id < 10000; ++id) {
      if (const MapRow* stage = game.tables().BasicMapInfo.getMapByID(id); stage && stage->type == type) return id;
    }
    return 0;
  };
  // The first two cases use a boss stage to show that the parent decides before the stage does.
  // For mail and adventure the type of the stage decides.
  const struct {
    const char* parent;
    StageType stage;
    const char* music;
  } kCases[] = {{"arena", StageType::kBoss, "sounds/battle_pvp.mp3"},
                {"leitai", StageType::kBoss, "sounds/battle.mp3"},
                {"mail", StageType::kBoss, "sounds/battle_boss.mp3"},
                {"adventure", StageType::kPlain, "sounds/battle.mp3"}};
  for (const auto& each : kCases) {
    DuelParams params = handMade();
    params.parent = each.parent;
    params.result.retval->map_id = stageOf(each.stage);
    game.open(kDuelWindow, params);
    EXPECT_EQ(game.client().stage().audio().music(), each.music) << each.parent;
  }
}

TEST_F(DuelTest, EachSetOfStoryLinesIsToldOnceAndTheLastLeadsStraightToThePanel) {
  DuelParams params = handMade();
  params.result.dialogue.before = {{.name = "刘备", .text = "誓灭黄巾"}};
  params.result.dialogue.after = {{.name = "张角", .text = "苍天已死"}};
  game.open(kDuelWindow, params);
  tapThroughDialogue(game);
  // These are the heroes' initial values in the order of their indexes, the state before the first
  // blow.
  game.until("the fight", [&] { return window().health() != std::vector<double>{300, 300, 500}; });
  game.until("lbl_text");
  EXPECT_FALSE(game.isVisible("pnl_result"));
  // No wait follows the last tap, so the panel must be there at once.
  tapThroughDialogue(game);
  EXPECT_TRUE(game.isVisible("pnl_result"));

  game.tap("btn_replay");
  bool told = false;
  // Looks for a line of dialogue on each check during the replay, since one that came and went
  // would be missed at the end.
  game.until("pnl_result", [&] {
    told = told || game.isVisible("lbl_text");
    return game.isVisible("pnl_result");
  });
  EXPECT_FALSE(told);
}

// Must be a constant with static storage, because the array itself serves as the template argument
// of Caller.
constexpr char kMovie[] = "movie";

TEST_F(DuelTest, TheOpeningMoviesDuelReturnsToItsFourthPictureAndLeavesNothingRunning) {
  game.get<WindowFactory>().add<Caller<kMovie>>();
  DuelParams params = handMade();
  params.parent = kMovie;
  game.open(kDuelWindow, params);
  // No button is tapped: after this duel the window goes back to its parent by itself.
  game.until("the movie", [&] { return game.window() == kMovie; });
  EXPECT_EQ(game.get<Caller<kMovie>>().params.get<MovieParams>().scene, 4);
  EXPECT_EQ(game.client().stage().audio().music(), "sounds/bgm.mp3");
  // Gives anything the duel might have left scheduled the time to act; the movie must still be the
  // open window afterwards.
  game.wait(6);
  EXPECT_EQ(game.window(), kMovie);
}

TEST_F(DuelTest, SkipShowsTheResultAtOnceAndNothingStepsBehindIt) {
  DuelParams params = handMade();
  auto& actions = params.result.retval->combat[0].round_arr;
  // Forty more blows, each leaving hero 2 at 300, keep the fight going well beyond the moment of
  // the skip.
  for (int blow = 0; blow < 40; ++blow) actions.push_back({.a_index = 0, .round = {{2, 1, 300}}});
  game.open(kDuelWindow, params);
  game.until("btn_skip");
  game.tap("btn_skip");
  EXPECT_TRUE(game.isVisible("pnl_result"));
  EXPECT_TRUE(window().health().empty());
  // Health stays empty only if no step of the skipped fight runs on behind the panel.
  game.wait(3);
  EXPECT_TRUE(window().health().empty());
}

}  // namespace
}  // namespace tripod
