/*
 * Plays battles that the client computes itself: a test sets up the sides through fight(), queues
 * the server's replies, opens the battle window and lets game time pass. It then looks at the
 * widgets, the battlefield's health and the map.save requests. Queued replies are used up in
 * order, so they must be ready before the step that sends a request. The worked numbers rest on
 * blows of 100 between a default attacker of 1000 health and two defending armies of one hero with
 * 150 each; health() counts the attackers first.
 */
#include "combat/fight.h"
#include "common/bars/bottom.h"
#include "common/popups/level_up.h"
#include "engine/widgets.h"
#include "features/battle/battle_fixture.h"
#include "features/battle/result_panel_check.h"
#include "proxy/map_proxy.h"
#include "support/popups.h"

namespace tripod {
namespace {

using combat::Camp;

// Named arrays, because expectAdviceOpens() takes its window as a template argument and a string
// literal is not allowed there.
constexpr char kHeroList[] = "hero_list";
constexpr char kEquipmentList[] = "equipment_list";
constexpr char kHorses[] = "horse";

class ComputedFight : public BattleTest {
 protected:
  void untilEnergy(int energy) {
    game.until("the energy", [&] { return field().team(Camp::kAttacker).power_v >= energy; });
  }

  // With 50 health the attacker loses to the first answer: its own blow takes the defender from
  // 150 to 50, and the 100 that comes back fells it. The reply has to agree with that outcome.
  void lose() {
    fight().baseInfo.att.square[0] = {hero(50)};
    game.network().answer("map.save", {{"results", "0"}, {"inc_gold", 5}});
    open();
    game.until("pnl_result");
  }

  // The target window is registered as a Caller, which keeps the params it was opened with, so the
  // check can see that the button passes none.
  template <const char* kWindow>
  void expectAdviceOpens(const char* button) {
    game.get<WindowFactory>().add<Caller<kWindow>>();
    lose();
    // Moved off kHome first; otherwise the check for kHome below would pass even if the button
    // left the selection alone.
    game.get<ccBottom>().selected = ccBottom::kHome + 2;
    game.tap(button);
    EXPECT_EQ(game.window(), kWindow);
    EXPECT_TRUE(game.get<Caller<kWindow>>().params.empty());
    EXPECT_EQ(game.get<ccBottom>().selected, ccBottom::kHome);
    EXPECT_FALSE(game.get<BattleWindow>().battlefield());
  }
};

// Each defender needs two blows of 100 and so answers once, which leaves the attacker 1000 - 2 *
// 100 = 800. The reply mixes numbers with numbers written as text, and both must be read alike.
TEST_F(ComputedFight, IsFoughtThroughBothArmiesReportedAndShownWithItsLoot) {
  game.network().answer("map.save",
                        {{"results", "1"},
                         {"m_stars", "2"},
                         {"add_exp", "60"},
                         {"inc_gold", "15000"},
                         {"d_soldier_list", Json::list({{{"id", "3"}, {"amount", "7"}}, {{"id", 0}, {"amount", 0}}})}});
  open();
  EXPECT_EQ(game.text("pnl_top/lbl_power"), "???");
  game.until("hero_2/LoadingBar_hp");
  game.wait(0.6);
  EXPECT_EQ(game.find("pnl_army_top_2").position(), Vec2(0, 580));
  EXPECT_EQ(game.find("hero_2").position(), Vec2(320, 0));
  EXPECT_FALSE(game.isVisible("hero_1"));

  game.until("pnl_result");
  const Json report = game.network().lastBody("map.save");
  EXPECT_EQ(report["result"].toInt(), 1);
  EXPECT_EQ(report["hp"].toText(), ",1 800 1000");
  EXPECT_EQ(game.text("pnl_item1/lbl_amount"), "15000");
  EXPECT_FALSE(game.isVisible("pnl_item2") || game.isVisible("img_star3") || game.isVisible("btn_1key_train"));
  EXPECT_TRUE(game.isVisible("img_star2"));
  EXPECT_EQ(game.text("pnl_1/lbl_exp"), "60");
  // A loss of 7 gets a minus sign, an entry of 0 does not, and the third slot, which has no entry,
  // stays blank.
  EXPECT_EQ(game.text("pnl_1/lbl_army"), "-7");
  EXPECT_EQ(game.find("pnl_1/img_solider").image(), "combat_solider_2.png");
  EXPECT_EQ(game.text("pnl_2/lbl_army"), "0");
  EXPECT_EQ(game.text("pnl_3/lbl_army"), "");

  game.tap("btn_close");
  EXPECT_TRUE(game.get<Caller<kAdventure>>().params.is<BackParams>());
}

// Both rows are centred on x = 320. At full size the step is 160, so the first hero stands at 320
// - 1.5 * 160 = 80; at 0.9 the step is 144 and the first stands at 104.
TEST_F(ComputedFight, AFullFrontRowStandsAtFullSizeWithinTheScreen) {
  fight().baseInfo.att.square[0] = {hero(1000), hero(1000), hero(1000), hero(1000)};
  fight().baseInfo.def.square = {{{{hero(150), hero(150), hero(150), hero(150)}, {}, {}}}};
  open();
  game.until("hero_1/pnl_head");
  const struct {
    int firstIndex;
    double xs[4];
    double scale;
  } rows[] = {{0, {80, 240, 400, 560}, 1}, {4, {104, 248, 392, 536}, 0.9}};
  for (const auto& row : rows) {
    for (int i = 0; i < 4; ++i) {
      const std::string name = fmt::format("hero_{}", row.firstIndex + i);
      EXPECT_EQ(game.find(name).position().x, row.xs[i]) << name;
      EXPECT_EQ(game.find(name).scale(), Vec2(row.scale, row.scale)) << name;
    }
  }
  const Json tree = game.tree();
  int cards = 0;
  for (const Json& widget : tree["widgets"].items()) {
    const std::string path = widget["path"].toText();
    if (!path.starts_with("battle_v1_0/pnl_army_") || !path.ends_with("/pnl_head")) continue;
    ++cards;
    const double left = widget["rect"].at(0).toNumber();
    EXPECT_GE(left, 6) << path;
    EXPECT_LE(left + widget["rect"].at(2).toNumber(), 634) << path;
  }
  // Without this count the loop would also pass if it matched no card at all, say after a widget
  // is renamed.
  EXPECT_EQ(cards, 8);
}

// The defender is still at 150 before each tap, so no blow lands while the guide is up. Then the
// attacker strikes first, 150 - 100 = 50, and the wait ends at the defender's answer, before a
// second blow.
TEST_F(ComputedFight, TheFirstGuideHoldsTheFirstTurnForFiveTaps) {
  game.player().role.first_guide = FlagString();
  open();
  game.until("img_finger");
  for (int tap = 0; tap < 5; ++tap) {
    game.wait(1);
    EXPECT_EQ(health(1), 150);
    game.touch({320, 480});
  }
  game.until("the first answer", [&] { return health(0) < 1000; });
  EXPECT_EQ(health(1), 50);
}

// flood(20, 2) takes 20 percent of full health, here 1000 of 5000, and costs 2 energy. The press
// at 1 energy must therefore do nothing, and the two quick touches later must cast only once.
TEST_F(ComputedFight, AStratagemIsCastOnceByHandThenByAutoWhichIsRemembered) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  fight().baseInfo.att.role_skill = {flood(20, 2)};
  open();
  untilEnergy(1);
  game.tap("pnl_skill_bottom/skill_1");
  untilEnergy(2);
  EXPECT_TRUE(game.isVisible("skill_1/skill_enable"));
  for (int tap = 0; tap < 2; ++tap) game.touch({384, 88});
  game.until("the flood", [&] { return health(1) < 4000; });
  EXPECT_EQ(health(1), 5000 - 2 * 100 - 1000);
  EXPECT_EQ(field().team(Camp::kAttacker).power_v, 0);
  EXPECT_EQ(game.find("skill_1/pnl_coldown").size().height, 95);

  game.tap("btn_auto");
  // One flood gets there, 3800 - 1000 = 2800, where blows alone would need ten.
  game.until("Auto's flood", [&] { return health(1) < 2900; });
  // Looked up at each use, so that no pointer is kept across the open() calls below.
  const auto box = [&] { return &dynamic_cast<CheckBox&>(game.find("btn_auto")); };
  open();
  EXPECT_TRUE(box()->isSelected());

  // A replay disables the box and does not tick it; the next computed fight has the choice again.
  fight().combat = {{{{.a_index = 0, .combat_round = 1}}}};
  open();
  EXPECT_FALSE(box()->isEnabled() || box()->isSelected());
  fight().combat.reset();
  open();
  EXPECT_TRUE(box()->isEnabled() && box()->isSelected());
}

TEST_F(ComputedFight, ArmiesWaitForAStratagemsHitsAndASideItWipesOutLoses) {
  // The first blow fells the first army while the flood is on its way; the second army drowns in the next one.
  fight().baseInfo.def.square = {{{{hero(100)}, {hero(100000)}, {}}}};
  fight().baseInfo.att.role_skill = {flood(100, 1)};
  game.network().answer("map.save", {{"results", 1}});
  open();
  game.tap("btn_auto");
  // The second army may step forward only when the flood's hits are in, so its bar marks the
  // moment to check. Health runs below zero here: the blow takes 100 to 0, and the flood still
  // takes its full 100, which leaves -100.
  game.until("hero_2/LoadingBar_hp");
  EXPECT_EQ(health(1), -100);
  game.until("pnl_result");
  EXPECT_LE(health(2), 0);
  EXPECT_EQ(game.network().count("map.save"), 1);
}

// With the role's map at 0 the button stays hidden even in round 2; with the fight's own map_id it
// appears. The defender's 5000 health keeps the fight from ending before that.
TEST_F(ComputedFight, SkipNeedsAClearedStageAndTheSecondRound) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  game.player().role.map = 0;
  open();
  game.until("round 2", [&] { return field().shownRound() == 2; });
  EXPECT_FALSE(game.isVisible("btn_skip"));

  // A cleared stage that the tables do not know: the skip names it all the same.
  fight().map_id = 99999;
  game.player().role.map = 99999;
  open();
  game.until("btn_skip");
  game.network().refuse("map.save", 1022);
  game.tap("btn_skip");
  game.closeMessage();
  EXPECT_EQ(game.network().lastBody("map.save")["map_id"].toInt(), 99999);

  fight().map_id = 1;
  game.player().role.map = 1;
  open();
  game.until("btn_skip");
  EXPECT_EQ(game.text("lbl_round"), "第2轮");
  game.network().answer("map.save", {{"results", 1}, {"up_level", 2}});
  game.tap("btn_skip");
  const Json report = game.network().lastBody("map.save");
  // Both flags are expected to be 1. The health text that follows is a plain 1 of 1, not the state
  // that the blows so far have left.
  EXPECT_EQ(report["skip"].toInt() + report["result"].toInt(), 2);
  EXPECT_EQ(report["hp"].toText(), ",1 1 1");
  EXPECT_TRUE(game.get<ccLevelUp>().display());
  EXPECT_FALSE(game.isVisible("pnl_result"));
}

TEST_F(ComputedFight, ASkipIsSentOnceAndMayBeRepeatedTwoSecondsAfterItFailed) {
  fight().baseInfo.def.square[0] = {hero(5000)};
  game.network().refuse("map.save", 1022);
  game.network().refuse("map.save", 1022);
  game.player().role.map = 1;
  open();
  game.until("btn_skip");
  game.tap("btn_skip");
  game.closeMessage();
  game.wait(0.5);
  game.tap("btn_skip");
  game.wait(1);
  EXPECT_EQ(game.network().count("map.save"), 1);
  game.wait(1);
  game.tap("btn_skip");
  game.closeMessage();
  EXPECT_EQ(game.network().count("map.save"), 2);
  EXPECT_EQ(game.window(), kBattleWindow);
}

TEST_F(ComputedFight, EndsAsALossAtTheRoundLimitWhenNobodyCanWin) {
  struct Case {
    const char* what;
    Stats stats;
  };
  for (const Case& each : {Case{"nobody is fast enough to act", {1000, 100, 0, 0, 0}},
                           Case{"nobody strikes a blow", {1000, 0, 0, 1, 1}}}) {
    const combat::HeroEntry stuck = combat::heroEntry(game.tables(), game.tables().BasicHeros[46], each.stats);
    fight().baseInfo.att.square[0] = {stuck};
    fight().baseInfo.def.square = {{{{stuck}, {}, {}}}};
    // The count runs on from case to case, so each waits for one more than it found: 1 in the
    // first case, 2 in the second.
    const int reports = game.network().count("map.save");
    game.network().answer("map.save", {{"results", "0"}});
    open();
    untilSent(reports + 1);
    EXPECT_EQ(game.network().lastBody("map.save")["result"].toInt(), 0) << each.what;
    EXPECT_LE(field().shownRound(), combat::kRoundLimit) << each.what;
    game.until("pnl_result");
  }
}

TEST_F(ComputedFight, AReplyWithoutARecordOrWithoutSidesBuildsNothingAndSkipLeadsBack) {
  for (const bool record : {false, true}) {
    if (record) {
      fight() = {.map_id = 1};
    } else {
      params.result.retval.reset();
    }
    game.open(kBattleWindow, params);
    EXPECT_FALSE(game.get<BattleWindow>().battlefield()) << record;
    game.tap("btn_skip");
    EXPECT_EQ(game.window(), "adventure") << record;
    // The first pass cleared the optional; a record has to be back in it before the second pass
    // assigns through fight().
    params.result.retval.emplace();
  }
  EXPECT_EQ(game.network().count("map.save"), 0);
}

// The first refusal meets the skip, the second the report that the fight sends at its end.
TEST_F(ComputedFight, GoesOnAfterARefusedSkipAndLeavesAfterARefusedReport) {
  game.network().refuse("map.save", 1022);
  game.network().refuse("map.save", 1022);
  game.player().role.map = 1;
  open();
  game.until("btn_skip");
  game.tap("btn_skip");
  game.closeMessage();
  untilSent(2);
  awaitMessage(game);
  EXPECT_EQ(game.window(), "adventure");
}

TEST_F(ComputedFight, CanBeLeftWhenTheReportsReplyHasNoOutcome) {
  game.network().answer("map.save", {});
  open();
  untilSent(1);
  game.wait(1);
  game.tap("btn_skip");
  EXPECT_EQ(game.window(), "adventure");
}

// The one army left falls to the second blow, so the fight is over while the skip's reply is still
// held. On release the skip is refused, and only then does the report go out and take the second
// reply. A last body without "skip" shows that order.
TEST_F(ComputedFight, AReportWaitsForASkipThatFails) {
  fight().baseInfo.def.square[1].clear();
  game.network().refuse("map.save", 1022);
  game.network().answer("map.save", {{"results", 1}});
  game.network().hold("map.save");
  game.player().role.map = 1;
  open();
  game.until("btn_skip");
  game.tap("btn_skip");
  game.wait(5);
  game.network().release();
  game.until("pnl_result");
  EXPECT_FALSE(game.network().lastBody("map.save").has("skip"));
}

TEST_F(ComputedFight, NothingStandsOverTheResultPanelsHeadingWonOrLost) {
  const struct {
    const char* what;
    Json reply;
  } cases[] = {
      {"lost", {{"results", "0"}, {"m_stars", "0"}}},
      {"lost without stars", {{"results", "0"}}},
      {"won with loot", {{"results", "1"}, {"m_stars", "3"}, {"inc_gold", 50}}},
      {"won without loot", {{"results", "1"}, {"m_stars", "1"}}},
      {"won without stars", {{"results", "1"}, {"inc_gold", 50}, {"inc_stone", 5}, {"inc_honour", 5}}},
  };
  for (const auto& each : cases) {
    // The fight must end as its reply says: 50 health loses to the first answer, 1000 outlasts
    // both armies.
    fight().baseInfo.att.square[0] = {hero(each.reply["results"].toInt() == 0 ? 50 : 1000)};
    game.network().answer("map.save", each.reply);
    open();
    game.until("pnl_result");
    game.wait(1);
    EXPECT_THAT(overHeading(game), testing::IsEmpty()) << each.what;
  }
}

TEST_F(ComputedFight, ALossLeadsToTheHeroesTheEquipmentAndTheMounts) {
  expectAdviceOpens<kHeroList>("pnl_advice/btn_1");
  expectAdviceOpens<kEquipmentList>("pnl_advice/btn_2");
  expectAdviceOpens<kHorses>("pnl_advice/btn_3");
}

TEST_F(ComputedFight, ALossOffersTheOneKeyRequests) {
  lose();
  EXPECT_EQ(game.network().lastBody("map.save")["result"].toInt(), 0);
  EXPECT_FALSE(game.isVisible("pnl_item1"));

  // The shortfall goes first, since the text of an earlier success could still be on screen when
  // its absence is checked.
  for (const int fellShort : {1, 0}) {
    game.network().answer("troops.fast_soldier", {{"b_gou", fellShort}});
    game.tap("btn_1key_soilder");
    EXPECT_EQ(shows("补兵成功！"), !fellShort);
  }

  game.network().answer("equip.one_enchant", {{"dec_gold", "0"}, {"isEnchant", 1}});
  game.tap("btn_1key_enchant");
  game.tap("btn_ok");
  game.wait(0.3);
  EXPECT_EQ(game.closeMessage(), "主公，银两不足了！");

  // btn_ok asks for type 2 and btn_cancel for type 1, and the type decides which cost is named:
  // the second reply holds both, yet only the 200 appears. An isTrain of 1 means that the cost
  // could not be met, 0 that no mount needed training.
  const struct {
    const char* button;
    int type;
    Json reply;
    const char* message;
  } trainings[] = {
      {"btn_ok", 2, {{"dec_stone", "30"}, {"add_times", "3"}}, "训练成功，消耗元宝30"},
      {"btn_cancel", 1, {{"dec_gold", 200}, {"dec_stone", 1}}, "训练成功，消耗银两200"},
      {"btn_cancel", 1, {{"isTrain", "1"}, {"type", "1"}}, "银两不足！"},
      {"btn_ok", 2, {{"isTrain", 1}, {"type", 2}}, "元宝不足！"},
      {"btn_ok", 2, {{"isTrain", 0}}, "没有坐骑需要训练！"},
  };
  game.player().role.horse_train_times = 0;
  for (const auto& each : trainings) {
    game.network().answer("horse.one_train", each.reply);
    game.tap("btn_1key_train");
    game.tap(each.button);
    game.wait(0.3);
    EXPECT_EQ(game.network().lastBody("horse.one_train")["type"].toInt(), each.type);
    EXPECT_EQ(game.closeMessage(), each.message);
  }
  // Only the first reply carries add_times: 0 + 3.
  EXPECT_EQ(game.player().role.horse_train_times, 3);
}

// The guide's points are fixed, so this ties the card's layout to the two armies of a new lord's first stage.
TEST(FirstFight, TheGuidePointsAtWhatItExplains) {
  // How far the finger may lie outside a widget on each axis: for a box 60 wide, 30 + 18 = 48 from
  // its centre.
  constexpr double kReach = 18;
  Game game(Lord::kNewcomer);
  game.enterGame();
  game.open("adventure");
  game.tap("btn_fight");
  tapThroughDialogue(game);
  game.until("img_finger");
  // The order is the guide's own. Each touch at the end of the loop moves the finger on, so a
  // reordered list would compare the wrong pairs.
  for (const char* explained : {"hero_2/img_soldier", "hero_2/LoadingBar_solider", "hero_0/LoadingBar_spirit",
                                "hero_0/LoadingBar_hp", "pnl_bottom/pnl_energy"}) {
    const Vec2 point = game.find("img_finger").position();
    const Rect box = game.find(explained).worldBox();
    const Vec2 away = point - box.center();
    EXPECT_LE(std::abs(away.x), box.size().width / 2 + kReach) << explained;
    EXPECT_LE(std::abs(away.y), box.size().height / 2 + kReach) << explained;
    game.touch({320, 480});
  }
}

}  // namespace
}  // namespace tripod
