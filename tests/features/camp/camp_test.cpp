/*
 * Tests the camp's task from its preview to its reward, with the quiz, the fight, the slashing and
 * the shaking that may lie between, and the catching of mounts. The reply to camp.gw decides which
 * of these follows, so most of the cases script that reply and then look at the window it opens.
 * Where no reply is scripted the realm answers from its own state, which is edited apart from the
 * player's model. Requests are checked by their count and last body, results by labels, bars and
 * the model.
 */
#include "combat/lineup.h"
#include "data/camp_rows.h"
#include "data/tables.h"
#include "engine/audio.h"
#include "engine/stage.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/loading_bar.h"
#include "features/camp/camp_get.h"
#include "features/camp/camp_gongwu.h"
#include "model/config.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_troops.h"
#include "proxy/camp_proxy.h"
#include "realm/fights.h"
#include "shell/params/camp_params.h"
#include "shell/window_factory.h"
#include "support/replays.h"

namespace tripod {
namespace {

// Each test gets a fresh game that already stands in the camp. info() is a reference into the
// player's model, so writing to it takes effect there without a request.
class Camp : public testing::Test {
 protected:
  Camp() { game.enterGame("camp"); }

  CampInfo& info() { return game.player().camp.info; }
  const CampTaskRow& taskOf(CampTaskType type) {
    // The row found is dereferenced at once, so the table must hold a task of the type asked for.
    return *game.tables().BasicCampTask.firstWhere([&](const CampTaskRow& task) { return task.type == type; });
  }
  // The reply is set before the request that takes it, and the wait lets the window it leads to
  // open before the caller looks.
  void finishTask(const Json& retval) {
    game.network().answer("camp.gw", retval);
    game.get<CampProxy>().gw();
    game.wait(0.5);
  }
  double percent(const char* bar) { return dynamic_cast<LoadingBar&>(game.find(bar)).percent(); }
  bool isTicked(const char* box) { return dynamic_cast<CheckBox&>(game.find(box)).isSelected(); }

  Game game;
};

TEST_F(Camp, TheHeaderFloorsTheShareAndBearsAnEmptyRecord) {
  game.player().role.honour = 1'000'000;
  // Level and exp come as text and are read as numbers. The share is floored, so 2999 exp at level
  // 2 leaves the bar at 99.
  finishTask({{"level", "2"}, {"exp", "2999"}, {"order", 7}});
  EXPECT_EQ(game.text("pnl_detail/lbl_level"), "Lv.2");
  EXPECT_EQ(percent("LoadingBar_exp"), 99);
  EXPECT_EQ(game.text("lbl_order"), "7/20");
  EXPECT_EQ(game.text("lbl_hornor"), "1000000");
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["catalog"].toInt(), 5);

  // A reply that is no record empties the camp's data instead of failing: the bar falls to 0 and a
  // tap on img_people opens no task.
  game.network().answer("camp.getInfo", "broken");
  game.get<CampProxy>().getInfo();
  game.wait(0.1);
  EXPECT_EQ(percent("LoadingBar_exp"), 0);
  game.tap("img_people");
  EXPECT_FALSE(game.isVisible("camp_gongwu"));
}

TEST_F(Camp, TheGreetingPlaysOnlyAtTheGuidesLastStep) {
  Audio& audio = game.client().stage().audio();
  for (const auto& [step, greeted] : {std::pair{126, false}, {127, true}, {128, false}}) {
    game.player().role.help_nav_step = step;
    // The number returned by playEffect serves as a counter. Playing the sound before and after
    // gives a difference of 1 if nothing else was played in between, and 2 if the greeting was.
    const int before = audio.playEffect("sounds/drill_success.mp3").value_or(0);
    game.get<WindowFactory>().replaceWindow("camp", CampParams{.sound = true});
    game.wait(0.1);
    const int after = audio.playEffect("sounds/drill_success.mp3").value_or(0);
    EXPECT_EQ(after - before, greeted ? 2 : 1) << step;
  }
}

TEST_F(Camp, TheTaskPreviewsItsPayAtTheCampsLevelRoundingTheMeritUp) {
  // At level 3 the 200 exp are shown as 230, and the pay based on 50.5 honour comes out as the
  // whole number 54.
  game.player().config.camp_gw_get = {.exp = 200, .honour = 50.5};
  info().level = 3;
  game.tap("img_people");
  EXPECT_EQ(game.text("camp_gongwu/lbl_exp"), "230");
  EXPECT_EQ(game.text("camp_gongwu/lbl_honour"), "54");
  EXPECT_EQ(game.text("camp_gongwu/lbl_order"), "1");
  EXPECT_EQ(game.text("camp_gongwu/lbl_gold"), "5");
}

TEST_F(Camp, TheSecondResponseNeedsItsHero) {
  for (const bool owned : {true, false}) {
    const auto* task = game.tables().BasicCampTask.firstWhere(
        [&](const CampTaskRow& row) { return game.player().heros.getHerosByHeroId(row.req_hero).empty() != owned; });
    ASSERT_NE(task, nullptr);
    info().gw_id = task->id;
    game.tap("img_people");
    EXPECT_EQ(isTicked("cb_selected_2"), owned);
    game.tap("cb_selected_1");
    // The two boxes exclude each other. With the hero the tick moves from the first to the second;
    // without it the tap is answered by a message and the first stays ticked.
    game.tap("cb_selected_2");
    if (!owned) {
      EXPECT_EQ(game.closeMessage(), "没有这个英雄！");
    }
    EXPECT_EQ(isTicked("cb_selected_1"), !owned);
    game.tap("camp_gongwu/btn_close");
  }
}

TEST_F(Camp, WithoutOrdersThePurchaseIsOfferedAndARefusalBringsAnotherTask) {
  game.player().role.order = 0;
  game.player().role.order_stamp = game.player().now();
  game.tap("img_people");
  game.tap("btn_agree");
  game.tap("recover_ap/btn_close");
  // Closing the offer of more orders must not send the task after all.
  EXPECT_EQ(game.network().count("camp.gw"), 0);

  const Amount ingots = game.player().role.stone;
  game.tap("btn_refuse");
  // The task refused was 1, so another id shows that a new one was drawn. The refusal costs 5
  // ingots, which are kept in role.stone.
  EXPECT_NE(info().gw_id, 1);
  EXPECT_EQ(game.player().role.stone, ingots - 5);

  game.tap("img_people");
  game.tap("btn_agree");
  game.tap("recover_ap/btn_charge");
  game.until("charge");
  EXPECT_FALSE(game.isVisible("camp_gongwu"));
}

TEST_F(Camp, AQuizStaysOpenUntilItsAnswerIsJudged) {
  const CampTaskRow& quiz = taskOf(CampTaskType::kQuiz);
  // Both sides get the same quiz: the window shows the one in the player's model, while the realm
  // judges the answer by its own state.
  game.realm().editCharacter([&](const realm::Character& me) { me.state("camp").set("gw_id", quiz.id); });
  info().gw_id = quiz.id;
  game.tap("img_people");
  game.tap("btn_agree");
  // Nothing is ticked yet, so this press must send no request.
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("camp.gw"), 0);

  // This is the answer that follows the one ticked first, going round from 3 to 1. For an id of 4,
  // 2 is ticked first and then 3, so the two always differ.
  const int wrong = (quiz.id + 1) % 3 + 1;
  game.tap("cb_selected_" + std::to_string(quiz.id % 3 + 1));
  game.tap("cb_selected_" + std::to_string(wrong));
  // The first sending is refused with an error. The second press of btn_ok can reach the realm
  // only if the quiz stayed open after it.
  game.network().refuse("camp.gw", 1005);
  game.tap("btn_ok");
  game.closeMessage();
  game.tap("btn_ok");
  game.wait(0.3);
  EXPECT_EQ(game.network().lastBody("camp.gw")["answer"].toInt(), wrong);
  EXPECT_FALSE(game.isVisible("camp_question") || game.isVisible("camp_get"));
  EXPECT_EQ(info().exp, 0);
}

TEST_F(Camp, NoBattleOpensWithoutARecordAndNoSlashingWithoutATask) {
  // An empty value, a text and a record whose retval is an empty list all hold no fight to show,
  // so each must end in the message.
  for (const Json& result : {Json(), Json("x"), Json{{"retval", Json::list()}}}) {
    finishTask({{"type", 1}, {"result", result}});
    EXPECT_EQ(game.closeMessage(), "获取军机处战斗信息失败！");
  }
  // No task has the id 9999, so the slashing is passed over and the reward shows at once. Without
  // inc_item in the reply its item panel stays hidden.
  finishTask({{"type", 4}, {"old_gw_id", 9999}, {"inc_honour", "51"}});
  EXPECT_EQ(game.text("lbl_honor"), "51");
  EXPECT_FALSE(game.isVisible("camp_get/pnl_item"));
}

TEST_F(Camp, OnlyAShakeAboveTheThresholdReleasesTheReward) {
  // inc_item packs an id and an amount into one text: "92 2" is shown as two pieces of 松木.
  finishTask({{"type", 3}, {"add_camp_exp", 210}, {"inc_honour", 51}, {"inc_item", "92 2"}});
  // Where there is no sensor, the player learns of the other ways.
  EXPECT_THAT(game.text("lbl_advice"), testing::AllOf(testing::HasSubstr("拖动"), testing::HasSubstr("S 键")));
  // Exactly 1.5 on all three axes is not enough, whatever the sign. Then -1.51 on a single axis
  // is, so the axes are judged one by one and by size, not by their sum.
  game.client().stage().accelerate({1.5, -1.5, 1.5});
  EXPECT_FALSE(game.isVisible("camp_get"));
  game.client().stage().accelerate({0, 0, -1.51});
  game.wait(0.3);
  EXPECT_FALSE(game.isVisible("lbl_advice"));
  EXPECT_EQ(game.text("camp_get/lbl_exp"), "210");
  EXPECT_EQ(game.text("pnl_item/lbl_name"), "松木 x2");
}

TEST_F(Camp, EachEntryOfTheBladeCountsOnceAndTheEndWaitsForTheFinger) {
  finishTask({{"type", 4}, {"old_gw_id", taskOf(CampTaskType::kSlash).id}});
  game.drag({230, 400}, {430, 690});
  // Either result is a whole number of hits of 15: one leaves 85, two leave 70.
  EXPECT_THAT(percent("bar_hp"), testing::AnyOf(70, 85));

  Stage& stage = game.client().stage();
  stage.touchDown({100, 800});
  // The two points lie on either side of the target's edge, so each pass enters it once. Seven
  // entries take 105, more than the 85 that may be left, and the bar stops at 0.
  for (int pass = 0; pass < 7; ++pass) {
    stage.touchMove({215, 698});
    stage.touchMove({214, 698});
  }
  game.wait(2);
  EXPECT_EQ(percent("bar_hp"), 0);
  // The bar is already at 0 with the finger still down; the finger is lifted before the reward is
  // looked for.
  stage.touchUp({214, 698});
  game.touch({320, 500});
  game.wait(1.2);
  EXPECT_TRUE(game.isVisible("camp_get"));
  EXPECT_FALSE(game.isVisible("camp_hua"));
}

TEST_F(Camp, AWildMountWaitsUntilAReplySettlesIt) {
  const std::pair<Json, std::string> failures[] = {{{{"gw_horse", 2}, {"dec_gold", "500"}}, "捕捉失败，返还500银两！"},
                                                   {{{"gw_horse", 0}, {"bOk", 0}}, "捕捉失败！"}};
  for (const auto& [reply, message] : failures) {
    info().gw_horse = 2;
    // The first reply names no gw_horse and settles nothing, so the camp must offer the mount
    // again on the second pass. The second reply ends the matter, and the model goes to 0 even
    // where that reply says 2.
    for (const Json& retval : {Json{{"bOk", 1}}, reply}) {
      game.open("camp");
      game.wait(0.3);
      EXPECT_EQ(game.text("lbl_price_1"), "50000");
      game.network().answer("camp.horse_catch", retval);
      game.tap("btn_normal");
    }
    EXPECT_EQ(game.closeMessage(), message);
    EXPECT_EQ(info().gw_horse, 0);
  }
}

TEST_F(Camp, TheBowlTakesItsFieldsOnlyWithALevel) {
  // The first reply has a level, so its texts are taken as 3 and 40. The second brings gold alone,
  // and its 99 must not replace the 40.
  for (const Json& retval : {Json{{"jbp_level", "3"}, {"jbp_gold", "40"}}, Json{{"jbp_gold", 99}}}) {
    game.network().answer("camp.jubaopen_up", retval);
    game.get<CampProxy>().jubaopen_up();
    game.wait(0.1);
    EXPECT_EQ(info().jbp_level, 3);
    EXPECT_EQ(info().jbp_gold, 40);
  }
}

TEST_F(Camp, TheRankingListsThePlayerAmongTheRivals) {
  game.tap("sv_buttons_2/btn_1");
  EXPECT_EQ(game.player().camp.rank.size(), 13U);
}

TEST_F(Camp, ALevelWonInAFightIsCreditedOnceAndTheRewardFollows) {
  nearNextLevel(game, "camp");
  game.get<CampProxy>().gw();
  skipReplay(game);
  EXPECT_EQ(game.text("level_up/lbl_level"), "Lv.61");
  game.tap("btn_share");
  game.tap("pnl_result/btn_close");
  EXPECT_EQ(game.text("camp_get/lbl_honor"), "51");

  // This is a copy, so it keeps the figures as the client reckoned them. After the new login they
  // come from the realm, and equal sums show that the level's gains were credited once on both
  // sides.
  const Role before = game.player().role;
  game.relogin();
  EXPECT_EQ(game.player().level(), 61);
  EXPECT_EQ(game.player().role.gold, before.gold);
  EXPECT_EQ(game.player().role.stone, before.stone);
  EXPECT_EQ(game.player().role.honour, before.honour);
}

TEST_F(Camp, ALostFightLeadsBackWithoutARewardAndLeavesTheTroopsOfTheFight) {
  const auto army = [&](double strength) {
    const Stats stats{strength, strength, 0, 1, 1};
    // One hero a side, 10 against 1000 in strength, makes the loss of the first side certain
    // enough to build on.
    return combat::Side{.square = {{{{combat::heroEntry(game.tables(), game.tables().BasicHeros[46], stats)}}}}};
  };
  const auto troopsWith = [&](int soldiers) {
    Json troops = game.player().troops.toJson();
    Json first = troops.at(0);
    first.set("soldier_number", soldiers);
    return Json::list({first});
  };
  Json lost;
  game.realm().editWorld([&](realm::World& world) { lost = realm::fight(world, army(10), army(1000)).record(); });
  Json outcome = lost["retval"];
  outcome.set("troops", troopsWith(7));
  lost.set("retval", outcome);
  // The troops are given twice: 7 soldiers inside the fight's record and 9 in the reply around it.
  // With b_update at 0 the 7 must remain.
  finishTask({{"type", 2}, {"result", lost}, {"b_update", 0}, {"troops", troopsWith(9)}});
  EXPECT_EQ(game.player().troops.data.size(), 1U);
  EXPECT_EQ(game.player().troops.data.at(0)->data.soldier_number, 7);
  game.until("pnl_advice");
  game.tap("pnl_result/btn_close");
  EXPECT_EQ(game.window(), "camp");
  EXPECT_FALSE(game.isVisible("camp_get"));
}

TEST_F(Camp, ASilverCatchCostsItsPriceOrHalfOfItWhenItFails) {
  std::set<std::string> messages;
  // The realm settles each catch by chance, so it is tried up to 20 times, until both messages
  // have been seen.
  for (int attempt = 0; attempt < 20 && messages.size() < 2; ++attempt) {
    // A settled catch takes the mount away, so each attempt puts it back in the realm, and getInfo
    // then brings it to the client.
    game.realm().editCharacter([](const realm::Character& me) { me.state("camp").set("gw_horse", 2); });
    const Amount silver = game.player().role.gold;
    const auto mounts = game.player().horse.data.size();
    game.get<CampProxy>().getInfo();
    game.wait(0.5);
    game.tap("btn_normal");
    const bool caught = game.player().horse.data.size() > mounts;
    // A success costs the full 50000. A failure gives half of it back, so 25000 are gone.
    EXPECT_EQ(silver - game.player().role.gold, caught ? 50'000 : 25'000);
    messages.insert(game.closeMessage());
  }
  EXPECT_THAT(messages, testing::UnorderedElementsAre("捕捉成功！", "捕捉失败，返还25000银两！"));
}

TEST_F(Camp, TheGuideHearsTheTaskOpenTheRewardCloseAndTheMountCaught) {
  std::map<std::string, int> heard;
  const Scope listening;
  for (const char* moment : {"camp_gongwu_open", "camp_get_close", "camp_catch_horse_success"}) {
    // moment is captured by copy, as it changes with each pass of the loop, while all three
    // observers count into the same map.
    game.client().stage().notifications().observe(listening, moment, [&heard, moment] { ++heard[moment]; });
  }
  game.tap("img_people");
  // Showing the popup while it is already open announces the moment again, hence the count of 2.
  game.get<ccCampGongwu>().show();
  EXPECT_EQ(heard["camp_gongwu_open"], 2);

  game.get<ccCampGongwu>().hideAtOnce();
  finishTask({{"type", 5}, {"question", 0}, {"add_camp_exp", 210}});
  ASSERT_TRUE(game.isVisible("camp_get"));
  int headerUpdates = 0;
  game.client().signals().connect<CampUpdated>(listening, [&](const CampUpdated&) { ++headerUpdates; });
  game.get<ccCampGet>().hide();
  // hide() sends CampUpdated at once, but camp_get_close is announced only later, so it is still 0
  // here and 1 after the wait.
  EXPECT_EQ(headerUpdates, 1);
  EXPECT_EQ(heard["camp_get_close"], 0);
  game.wait(0.3);
  EXPECT_EQ(heard["camp_get_close"], 1);

  info().gw_horse = 2;
  game.network().answer("camp.horse_catch", {{"gw_horse", 0}, {"bOk", "1"}});
  game.get<CampProxy>().horse_catch(CampProxy::Payment::kIngots);
  game.wait(0.1);
  EXPECT_EQ(game.closeMessage(), "捕捉成功！");
  EXPECT_EQ(heard["camp_catch_horse_success"], 1);
  // Payment in ingots goes out as type 2.
  EXPECT_EQ(game.network().lastBody("camp.horse_catch")["type"].toInt(), 2);
}

TEST(CampStandIn, ANewcomerWinsTheFirstFight) {
  Game game(Lord::kNewcomer);
  game.enterGame();
  // No reply is scripted, so the realm itself fights this out, and the 210 exp are credited only
  // if the newcomer's side wins.
  game.get<CampProxy>().gw();
  game.wait(0.1);
  EXPECT_EQ(game.player().camp.info.exp, 210);
}

}  // namespace
}  // namespace tripod
