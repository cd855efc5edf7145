/*
 * Plays the newcomer's guide to its end, first undisturbed and then with restarts, lost replies,
 * failed requests, spent goods, lost fights and stray touches. followGuide does what each step
 * asks and hands the step to a callback, where a test checks the screen or causes its trouble.
 * Trouble on the network is set up through filters or prepared answers, and changes to the lord
 * are made in the realm. expectGraduate ends each play-through with a restart, so what it checks
 * has outlived the session.
 */
#include "data/guide_rows.h"
#include "data/map_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "journeys/journey.h"
#include "journeys/ordeal.h"
#include "journeys/pupil.h"
#include "model/calendar.h"
#include "model/role_troops.h"
#include "realm/newcomer.h"
#include "realm/world.h"

namespace tripod {
namespace {

/// How far the spot may be from the middle of a small button, or of the name of a large one.
constexpr double kMostOffset = 16;
constexpr double kRingRadius = 56;
/// The first steps of the lessons that give the lord his soldiers and send him on a camp task.
constexpr int kSoldierLesson = 13;
constexpr int kCampLesson = 19;

// Compares the spot in the guide table with the widget that really lies under it. Steps that show
// no ring are passed over.
void expectSpotOnAButton(const Game& game, const HelpNavRow& step) {
  if (!game.isVisible("help_nav/img_circle")) return;
  SCOPED_TRACE(fmt::format("step {} in guide.txt", step.id));
  const Vec2 spot{step.x, step.y};
  const Widget* button = game.client().stage().nodeAt(spot);
  ASSERT_TRUE(button);
  // A building is large: the spot may ring its name instead of its middle.
  Vec2 centre = button->worldBox().center();
  // Several widgets may match the name, so only a label that contains the spot replaces the
  // centre. If none does, the middle of the button still counts.
  for (const Widget* name : game.findAll(button->name() + "/lbl_name")) {
    if (name->worldBox().contains(spot)) centre = name->worldBox().center();
  }
  // The larger of the two axis distances counts, not the diagonal: 16 across and 16 down passes,
  // 17 on either axis fails.
  EXPECT_LE(std::max(std::abs(centre.x - spot.x), std::abs(centre.y - spot.y)), kMostOffset)
      << button->name() << " is at " << centre.x << ", " << centre.y;

  const Rect panel = game.find("help_nav/pnl_text").worldBox();
  // Only the vertical distance matters. A panel 200 high needs its centre at least 100 + 56 = 156
  // from the spot, above or below.
  EXPECT_GE(std::abs(panel.center().y - spot.y), panel.size().height / 2 + kRingRadius) << "the advice covers the spot";
  EXPECT_LE(game.find("help_nav/lbl_text").size().height, panel.size().height - 20) << "the advice is too long";
}

void restart(Game& game) {
  game.restart();
  game.login();
}

/// Every lesson has had its effect, once, and the next login has no guide.
void expectGraduate(Game& game) {
  restart(game);
  const Player& player = game.player();
  EXPECT_TRUE(player.role.guideFinished());
  EXPECT_FALSE(game.isVisible("help_nav"));
  // Exactly one, as a lesson repeated after a restart would count a second time.
  EXPECT_EQ(player.role.hero_times, 1);
  EXPECT_EQ(player.role.soldier_times, 1);
  // Asserted, because the troop at position 1 is read next.
  ASSERT_EQ(player.troops.data.size(), 2U);
  EXPECT_GT(player.troops.at(1)->data.equip(1), 0);
  EXPECT_GE(player.role.stone, 100) << "the guide spends no ingots";
}

JOURNEY(ANewLordFollowsTheGuide, Lord::kNewcomer) {
  game.login();
  std::set<int> played;
  followGuide(game, [&](const HelpNavRow& step) {
    played.insert(step.id);
    expectSpotOnAButton(game, step);
    // Pictures are taken only if TRIPOD_SHOTS names a folder; step 7 becomes guide_07.png.
    if (const char* folder = std::getenv("TRIPOD_SHOTS"); folder && game.isVisible("help_nav/img_circle")) {
      game.shot(fmt::format("{}/guide_{:02}.png", folder, step.id));
    }
  });
  // Steps without dialogue may be left out, but each one that speaks to the player must have come
  // up.
  for (const HelpNavRow& step : game.tables().BasicHelpNav) {
    EXPECT_TRUE(step.dialogue.empty() || played.contains(step.id)) << step.id;
  }
  EXPECT_EQ(game.player().role.map, 2);
  EXPECT_GT(game.player().troops.at(1)->data.soldier_number, 0);
  expectGraduate(game);
}

/// Each lord with seeds of his own.
class GuidedLord : public testing::TestWithParam<int> {
 protected:
  // Runs the given play once per seed, each time with a new game. The parameter counts from 1, so
  // it is lowered by one for trialSeeds but used as it is for the hero.
  void forEachSeed(const std::function<void(Game& game, int seed)>& play) {
    for (const int seed : trialSeeds(2 * realm::kLordCount, GetParam() - 1, realm::kLordCount)) {
      SCOPED_TRACE(fmt::format("seed {}", seed));
      Game game(Lord::kNewcomer, {.realm = {.seed = static_cast<std::uint64_t>(seed)}});
      game.enterGame();
      // The hero is changed in the realm, so the restart has to follow for the client to load him.
      game.realm().editCharacter([](const realm::Character& me) { me.lord().set("hero_id", GetParam()); });
      restart(game);
      play(game, seed);
      expectGraduate(game);
    }
  }
};

TEST_P(GuidedLord, FinishesAfterARestartAtEveryStep) {
  forEachSeed([](Game& game, int seed) {
    // The second seed comes back a day later each time, and none of its saves has reached the server.
    const bool isUnlucky = seed > realm::kLordCount;
    // Prepares answers for the next two saves in place of the realm's own. For the first seed the
    // loop does not run at all.
    const auto loseSaves = [&] {
      for (int i = 0; isUnlucky && i < 2; ++i) game.network().answerText("help.save", "");
    };
    std::set<int> restartedAt;
    followGuide(game, [&](const HelpNavRow& step) {
      // A restart leads back into the guide, where the same step can come up again. Without this
      // set the test would restart at it for ever.
      if (!restartedAt.insert(step.id).second) return;
      if (isUnlucky) game.skipTime(kSecondsPerDay);
      restart(game);
      // The step is read anew, since the restart may have moved the guide to another. At the last
      // one the saves go through, as expectGraduate restarts and expects a finished guide.
      if (guideStep(game)->id < game.tables().BasicHelpNav.lastKey()) loseSaves();
    });
    EXPECT_EQ(game.player().role.map, 2);
  });
}

// Range leaves out its end, so the parameters are 1 to kLordCount.
INSTANTIATE_TEST_SUITE_P(Guide, GuidedLord, testing::Range(1, realm::kLordCount + 1));

constexpr const char* kGuidedCommands[] = {"map.combat_1", "map.save",      "shop.getInfo", "twisted_egg.free_twisted",
                                           "troops.add",   "soldier.hire",  "camp.getInfo", "camp.gw",
                                           "troops.equip", "troops.soldier"};

// Cuts the reply to each listed command once. The realm has already done the deed, but the client
// never hears of it and must cope after a restart.
TEST(Guide, FinishesAfterARestartBetweenEachDeedAndItsReply) {
  Game game(Lord::kNewcomer);
  game.login();
  std::set<std::string> untried(std::begin(kGuidedCommands), std::end(kGuidedCommands));
  bool isCutOff = false;
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    // The window is checked first, so a command sent while entering the game is not struck off and
    // can still be cut later. erase returns 0 for commands not listed or already cut.
    if (game.window() == "game_enter" || untried.erase(request.command) == 0) return text;
    isCutOff = true;
    return std::string();
  });
  followGuide(game, [&](const HelpNavRow&) {
    // The filter only sets the flag, and the restart waits for the next step, outside the handling
    // of a request. exchange clears the flag, so one cut causes one restart.
    if (std::exchange(isCutOff, false)) restart(game);
  });
  EXPECT_THAT(untried, testing::IsEmpty());
  expectGraduate(game);
}

TEST(Guide, GoesOnAfterEachRequestHasFailedOnce) {
  Game game(Lord::kNewcomer);
  game.login();
  // All the failures are prepared before the guide starts, and there is no restart: the guide has
  // to go on within the same session.
  for (const char* command : kGuidedCommands) game.network().answerText(command, "");
  followGuide(game);
  expectGraduate(game);
}

TEST(Guide, FinishesForALordWhoSpentWhatTheLessonsNeedBeforeThem) {
  constexpr int kRecruit = 20;
  Game game(Lord::kNewcomer);
  game.enterGame();
  game.realm().editCharacter([](const realm::Character& me) {
    me.add(ObjectType::kHero, kRecruit);
    me.state("shop").set("stamp2", me.world().now());
    me.role().set("gold", 0);
  });
  restart(game);
  // The soldiers and orders are spent once the lord has them, and he comes back.
  std::set<int> spentAt;
  followGuide(game, [&](const HelpNavRow& step) {
    // Acts once in each of the two lessons. The restart below may show the same step again, and
    // the goods must not be taken a second time.
    if ((step.id != kSoldierLesson && step.id != kCampLesson) || !spentAt.insert(step.id).second) return;
    game.realm().editCharacter([&](const realm::Character& me) {
      if (step.id == kSoldierLesson) me.soldiers().erase();
      if (step.id == kCampLesson) me.role().set({{"order", 0}, {"order_stamp", me.world().now()}});
    });
    restart(game);
  });
  EXPECT_EQ(spentAt.size(), 2U);
  expectGraduate(game);
}

TEST(Guide, SendsTroopsOnTheCampTaskAfterItsRepliesWereLostTwice) {
  Game game(Lord::kNewcomer);
  game.login();
  // Each task is done and the next dealt, though the lord hears of neither and taps the clerk again.
  int lost = 0;
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    // The count rises only for camp.gw, as the left side is tested first. Requests one and two are
    // lost and the third passes, which leaves 3; a fourth would make it 4.
    return request.command == "camp.gw" && lost++ < 2 ? std::string() : text;
  });
  followGuide(game);
  EXPECT_EQ(lost, 3);
  expectGraduate(game);
}

TEST(Guide, GoesOnAfterLostFights) {
  Game game(Lord::kNewcomer);
  game.login();
  // Raises the power of the first map in the realm's own table, so the lord loses there. His map
  // then stays at 0, where an undisturbed guide reaches 2.
  game.realm().editWorld([](realm::World& world) { const_cast<MapRow&>(world.tables().BasicMaps[1]).power = 100'000; });
  followGuide(game);
  EXPECT_EQ(game.player().role.map, 0);
  expectGraduate(game);
}

TEST(Guide, BearsAHastyPlayerOnASlowNetwork) {
  Game game(Lord::kNewcomer);
  game.login();
  // A fixed seed makes each run hold and release replies in the same order.
  Random random(1);
  const auto fidget = [&](const HelpNavRow& step) {
    random.chance(0.3) ? game.network().release() : game.network().holdAll();
    if (step.dialogue.empty()) return;
    const Vec2 spot{step.x, step.y};
    game.client().stage().wheel(spot, -3);
    game.drag(spot, spot + Vec2{-200, 200});
    // These touches fall just inside the ring, 54 to either side and 25 above and below its
    // middle.
    for (const Vec2 edge : {Vec2{-54, 0}, Vec2{54, 0}, Vec2{0, -25}, Vec2{0, 25}}) game.touch(spot + edge);
  };
  followGuide(game, fidget, 0.05);
  // Replies may still be held when the guide ends, so they are let through and given a second
  // before the final restart.
  game.network().release();
  game.wait(1);
  expectGraduate(game);
}

}  // namespace
}  // namespace tripod
