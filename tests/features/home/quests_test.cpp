/*
 * Checks the home screen's main quest and daily quest lists, partly by calling mainQuestSteps on a
 * prepared player and partly by tapping through the popups. Each test writes the level, the quest
 * counters or the map straight into the player model, then reads back the computed steps or the
 * widgets. The claim tests script the reply to quest.main_get_1 before the tap that asks for it,
 * and one of them holds that reply until the list has been closed.
 */
#include "data/quest_rows.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "features/home/rules.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_quest.h"
#include "support/game.h"
#include "support/home.h"

namespace tripod {
namespace {

// Chains are numbered from 1: the number indexes basic and the counters as it stands, while stepOf
// subtracts 1 for the plain vector.
constexpr int kStageChain = 1;
constexpr int kLevelChain = 4;

class Quests : public testing::Test {
 protected:
  Quests() {
    game.enterGame();
    openQuietHome(game);
  }

  // Replaces the whole counter list, so every chain but the given one goes back to zero claimed
  // steps.
  void claimed(int chain, int steps) {
    NumberList counts = NumberList::zeros(player.quest.basic.size());
    counts.set(chain, steps);
    player.quest.info.main_quest_1 = counts;
  }
  // The reference points into the vector passed in. With a temporary, as in the calls below, it
  // must be copied or read within the same full expression, or it dangles.
  const MainQuestStep& stepOf(const std::vector<MainQuestStep>& steps, int chain) const { return steps.at(chain - 1); }
  void setLevel(int level) { player.heros.getPlayer()->data.level = level; }

  Game game;
  Player& player = game.player();
};

TEST_F(Quests, AChainShowsItsNextStepItsProgressUncappedAndItsLastStepOnceUsedUp) {
  const auto& levels = player.quest.basic[kLevelChain];
  setLevel(35);
  // Nothing is claimed yet, so the chain's first step is the next one. Its progress is the plain
  // level, 35, and is not cut down to the required level.
  claimed(kLevelChain, 0);
  const MainQuestStep first = stepOf(mainQuestSteps(player), kLevelChain);
  EXPECT_EQ(first.state, MainQuestStep::kClaimable);
  EXPECT_EQ(first.goal.progress, 35);
  EXPECT_EQ(first.goal.progress_max, levels.front()->require);

  // With as many steps claimed as the chain has, no next step is left. The last row stays on show
  // as finished, with a fixed progress of 1 of 1 instead of the level.
  claimed(kLevelChain, static_cast<int>(levels.size()));
  const MainQuestStep last = stepOf(mainQuestSteps(player), kLevelChain);
  EXPECT_EQ(last.step, levels.back());
  EXPECT_EQ(last.state, MainQuestStep::kFinished);
  EXPECT_EQ(last.goal.progress, 1);
  EXPECT_EQ(last.goal.progress_max, 1);
}

TEST_F(Quests, AStageGoalIsMetOnTheStageBeforeItsTarget) {
  claimed(kStageChain, 0);
  const QuestRow& step = *player.quest.basic[kStageChain].front();
  // For a required stage of 10, a map of 8 would still be in progress and a map of 9 would already
  // be claimable.
  player.role.map = static_cast<int>(step.require) - 2;
  EXPECT_EQ(stepOf(mainQuestSteps(player), kStageChain).state, MainQuestStep::kInProgress);
  player.role.map = static_cast<int>(step.require) - 1;
  EXPECT_EQ(stepOf(mainQuestSteps(player), kStageChain).state, MainQuestStep::kClaimable);
}

TEST_F(Quests, TheDailyListLeavesOutWhatTheLevelHidesAndCapsTheCount) {
  setLevel(5);
  NumberList counts = NumberList::zeros(20);
  // A count of 14 against a goal of 10 must read 10/10, unlike the main chains, whose progress is
  // not capped.
  counts.set(1, 14);
  player.quest.info.daily_quest = counts;
  player.quest.info.daily_complete = FlagString::zeros(19);
  game.tap("btn_daily");
  game.until("quest_daily");
  EXPECT_EQ(game.findAll("quest_daily/lbl_name").size(), 6U);
  // The claimable one comes first.
  EXPECT_EQ(game.text("quest_daily/lbl_progress"), "进度：10/10");
  EXPECT_EQ(game.find("quest_daily/btn_get/ImageView_1030_0_0").image(), "btn_text_get.png");
}

TEST_F(Quests, AClaimAnsweredAfterTheListHasClosedStillShowsTheGainsAndTheBadge) {
  setLevel(60);
  claimed(kLevelChain, 0);
  game.tap("btn_question");
  game.until("quest_wnd");
  EXPECT_TRUE(game.isVisible("btn_question/img_tips"));
  NumberList all = NumberList::zeros(player.quest.basic.size());
  // With 99 steps counted on every chain nothing is left to claim, which is what puts the badge
  // out.
  for (int chain = 1; chain <= player.quest.basic.size(); ++chain) all.set(chain, 99);
  game.network().answer("quest.main_get_1", {{"main_quest_1", all.text()}, {"inc_gold", 2000}});
  // The hold must be set before the claim is tapped. The reply then waits until after the close
  // button and is delivered by release().
  game.network().hold("quest.main_get_1");
  game.tap("quest_wnd/btn_get");
  game.tap("quest_wnd/btn_close");
  game.network().release();
  game.wait(1);
  EXPECT_FALSE(game.isVisible("quest_wnd"));
  EXPECT_TRUE(game.isVisible("get_item") || game.isVisible("items_list"));
  EXPECT_FALSE(game.isVisible("btn_question/img_tips"));
}

TEST_F(Quests, AClaimIsJudgedBeforeItsGainsShowAndNoGainsShowAnEmptyPopup) {
  struct Case {
    Json reply;
    bool popup;
    int slotsShown;
  };
  NumberList all = NumberList::zeros(player.quest.basic.size());
  for (int chain = 1; chain <= player.quest.basic.size(); ++chain) all.set(chain, 99);
  // Without main_quest_1 the claim does not count, so its gold opens no popup. With the counters
  // alone the popup opens with no item, and with both it shows one.
  const std::vector<Case> cases = {
      {Json{{"inc_gold", 2000}}, false, 0},
      {Json{{"main_quest_1", all.text()}}, true, 0},
      {Json{{"main_quest_1", all.text()}, {"inc_gold", 2000}}, true, 1},
  };
  setLevel(60);
  for (const Case& c : cases) {
    // The replies that carry counters raise them to 99, so each case needs a claimable step put
    // back first.
    claimed(kLevelChain, 0);
    game.tap("btn_question");
    game.until("quest_wnd");
    game.network().answer("quest.main_get_1", c.reply);
    game.tap("quest_wnd/btn_get");
    game.wait(1);
    SCOPED_TRACE(c.reply.dump());
    EXPECT_EQ(game.isVisible("get_item"), c.popup);
    if (c.popup) {
      EXPECT_EQ(game.isVisible("get_item/pnl_item_1"), c.slotsShown > 0);
      game.tap("get_item/btn_close_1");
    }
    if (game.isVisible("quest_wnd")) game.tap("quest_wnd/btn_close");
    game.wait(1);
  }
}

TEST_F(Quests, EachListTellsTheGuideOnlyOnceItHasClosed) {
  for (const char* button : {"btn_question", "btn_daily"}) {
    const std::string popup = button == std::string("btn_daily") ? "quest_daily" : "quest_wnd";
    int announced = 0;
    // Declared after the counter, so it is destroyed before the counter that the observer's lambda
    // refers to.
    const Scope listening;
    game.client().stage().notifications().observe(listening, "item_list_close", [&] { ++announced; });
    game.tap(button);
    game.until(popup);
    game.touch(game.find(popup + "/btn_close").worldBox().center());
    EXPECT_EQ(announced, 0) << popup;  // still zooming out
    game.wait(1);
    EXPECT_EQ(announced, 1) << popup;
  }
}

TEST_F(Quests, TheRecruitingGoButtonAsksForTheShop) {
  // No progress on any daily quest, so the row offers to go there and not to claim.
  player.quest.info.daily_quest = NumberList::zeros(20);
  // The others are taken, so that the recruiting stands first.
  player.quest.info.daily_complete = FlagString("1111111000000000000");
  game.tap("btn_daily");
  game.until("quest_daily");
  EXPECT_EQ(game.text("quest_daily/lbl_name"), "招募英雄5次");
  EXPECT_EQ(game.find("quest_daily/btn_get/ImageView_1030_0_0").image(), "btn_text_go.png");
  game.tap("quest_daily/btn_get");
  game.until("shop_list");
  EXPECT_EQ(game.network().count("shop.getInfo"), 1);
}

}  // namespace
}  // namespace tripod
