#include <fmt/core.h>

#include "base/asset_loader.h"
#include "combat/opening_battle.h"
#include "data/fields.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "features/battle/battle_fixture.h"
#include "features/battle/scenery.h"
#include "realm/fights.h"
#include "realm/world.h"
#include "shell/params/movie_params.h"
#include "shell/signals.h"

namespace tripod {
namespace {

using combat::RoundObject;

constexpr char kArena[] = "arena";
constexpr char kCamp[] = "camp";
constexpr char kLegion[] = "juntuan";
constexpr char kMovie[] = "movie";

class Replay : public BattleTest {
 protected:
  // Puts all steps into one list; the round shown comes from each step's combat_round. An empty
  // list still makes the fight a replay, one that goes straight to its end.
  void script(std::vector<RoundObject> objects) { fight().combat = {{std::move(objects)}}; }

  // The reference points into the registered Caller, so look at it before the next battle is
  // opened.
  template <const char* kParent>
  const WindowParams& skipAndReturnTo() {
    game.get<WindowFactory>().add<Caller<kParent>>();
    params.parent = kParent;
    // The second round is there for btn_skip to appear in.
    script({{.a_index = 0, .combat_round = 1}, {.a_index = 0, .combat_round = 2}});
    open();
    game.until("btn_skip");
    game.tap("btn_skip");
    game.until("btn_close");
    game.tap("btn_close");
    EXPECT_EQ(game.window(), kParent);
    return game.get<Caller<kParent>>().params;
  }
};

// The record goes through text and back, so its written form is tested along with the replay.
TEST_F(Replay, TheStandInsRecordsEndWithTheSameHealthAndWinner) {
  std::vector<realm::Replay> replays;
  game.realm().editCharacter([&](const realm::Character& veteran) {
    const auto rivals = veteran.world().rivals();
    replays.push_back(realm::fight(veteran.world(), sideOf(veteran), sideOf(rivals[rivals.size() / 2])));
    replays.push_back(realm::fight(veteran.world(), sideOf(rivals[rivals.size() - 3]), sideOf(rivals.back())));
  });
  for (const realm::Replay& replay : replays) {
    params.result = readRecord<combat::BattleRecord>(Json::parse(replay.record().dump()).value());
    open();
    EXPECT_FALSE(game.canTap("btn_auto"));
    game.until("pnl_result");
    for (std::size_t index = 0; index < replay.health.size(); ++index) {
      // The health shown can fall below zero after a heavy last blow, while the realm's does not,
      // hence the floor at 0.
      EXPECT_EQ(std::max(0.0, health(index)), replay.health[index]) << "hero " << index;
    }
    EXPECT_EQ(game.isVisible("Label_15165"), replay.attackerWon());
  }
  // Guards the choice of rivals: if both fights had the same winner, one of the two outcomes would
  // go untested.
  EXPECT_NE(replays[0].attackerWon(), replays[1].attackerWon());
}

TEST_F(Replay, TheOpeningBattleWaitsForTheStratagemAndReturnsToTheMovie) {
  game.get<WindowFactory>().add<Caller<kMovie>>();
  params = {.parent = kMovie, .result = combat::openingBattle(game.tables())};
  open();
  game.wait(3);
  EXPECT_EQ(field().shownRound(), 0);
  for (int exchange = 0; exchange < 3; ++exchange) tapThroughDialogue(game);

  game.until("img_circle");
  // Time enough for a cast to happen by itself; the battle must wait for the player's tap instead.
  game.wait(5);
  EXPECT_FALSE(game.isVisible("skill_1/pnl_coldown"));
  game.tap("pnl_skill_bottom/skill_1");
  EXPECT_TRUE(game.isVisible("skill_1/pnl_coldown"));
  game.tap("pnl_skill_bottom/skill_1");
  EXPECT_TRUE(shows("自动战斗时不能释放技能"));

  game.until("the victory", [&] { return field().team(combat::Camp::kDefender).wipedOut(); });
  EXPECT_EQ(field().team(combat::Camp::kAttacker).front().living().size(), 3);
  tapThroughDialogue(game);
  game.until("movie");
  EXPECT_EQ(game.get<Caller<kMovie>>().params.get<MovieParams>().scene, 4);
}

// Hero 1 falls from 150 to 120 in round 1. Its turn in round 2 heals 90, capped at the full 150,
// and then the tick takes 10, which leaves 140. That turn renews only dotRound, so the other two
// markers go.
TEST_F(Replay, MarkersStayUntilTheHerosTurnDropsThem) {
  const combat::TargetEntry afflicted{
      .d_index = 1, .hurt = 30, .anger = 50, .dotRound = 1, .controlRound = 1, .chenmoRound = 1};
  script({{.a_index = 0, .combat_round = 1, .round = {{afflicted}}},
          {.a_index = 1, .combat_round = 2, .continueh_hp = 90, .dotHurt = 10, .dotRound = 1},
          {.a_index = 1, .combat_round = 3, .dotHurt = 500, .dotRound = 1}});
  open();
  game.until("hero_1/buff_1002");
  EXPECT_EQ(game.find("hero_1/img_line").position().y, 74);

  game.until("round 2", [&] { return field().shownRound() == 2; });
  EXPECT_EQ(health(1), 140);
  EXPECT_TRUE(game.isVisible("hero_1/dot_1001"));
  EXPECT_FALSE(game.isVisible("hero_1/buff_1002") || game.isVisible("hero_1/dot_1002"));

  game.until("hero_1/death");
  EXPECT_FALSE(game.isVisible("hero_1/dot_1001") || game.isVisible("hero_1/pnl_head"));
}

// A step with an unknown actor still lands its valid hit: hero 2 loses 10 and ends at 140, while
// the entry for index -5 is dropped. Hero 1 is hit by the unknown stratagem and the unknown skill,
// 150 - 10 - 10 = 130.
TEST_F(Replay, HeroesSkillsAndIconsThatDoNotExistArePassedOver) {
  combat::Side& foe = fight().baseInfo.def;
  foe.guidInfo.icon = foe.square[0][0].icon = foe.square[1][0].icon = 987654;
  // The lowest int, from which counting down once more would overflow.
  foe.role_skill = {{.skill = {.id = 9999}, .cold_down = std::numeric_limits<int>::min()}};
  script({{.a_index = 77, .combat_round = 1, .round = {{{.d_index = -5, .hurt = 1}, {.d_index = 2, .hurt = 10}}}},
          {.a_index = combat::kStratagemActor, .skill_id = 9999, .round = {{{.d_index = 1, .hurt = 10}}}},
          {.a_index = 0, .skill_id = 9999, .round = {{{.d_index = 1, .hurt = 10}}}}});
  params.result.dialogue.after = {{.name = "关羽", .icon = 46, .text = "不过如此"}};
  open();
  tapThroughDialogue(game);
  game.frames(2);
  EXPECT_TRUE(game.isVisible("pnl_result"));
  EXPECT_EQ(health(1), 130);
  EXPECT_EQ(health(2), 140);
}

// The params build up from line to line, so the order matters: the first adventure case must run
// before open_map is set.
TEST_F(Replay, EachCallerGetsItsOwnWayBack) {
  EXPECT_TRUE(skipAndReturnTo<kArena>().empty());
  EXPECT_TRUE(skipAndReturnTo<kAdventure>().is<BackParams>());
  fight().open_map = 1;
  EXPECT_TRUE(skipAndReturnTo<kAdventure>().empty());
  params.index = 5;
  EXPECT_EQ(skipAndReturnTo<kLegion>().get<PageParams>().index, 5);
}

TEST_F(Replay, AReplyWithoutAFightCanBeLeft) {
  game.get<WindowFactory>().add<Caller<kArena>>();
  game.open(kBattleWindow, BattleParams{.parent = kArena});
  game.tap("btn_skip");
  EXPECT_EQ(game.window(), kArena);
}

// The window is noted when the signal comes. A single "camp" shows that the pass without a due
// reward sent none and that the other sent it after the return.
TEST_F(Replay, TheCampsRewardFollowsTheReturnWhenItIsDue) {
  Scope scope;
  std::vector<std::string> shownOver;
  game.client().signals().connect<CampRewardDue>(scope, [&](const auto&) { shownOver.push_back(game.window()); });
  for (const bool due : {false, true}) {
    params.camp_data = CampReward{.b_update = due};
    skipAndReturnTo<kCamp>();
  }
  EXPECT_THAT(shownOver, testing::ElementsAre("camp"));
}

// The second record has grade 0. Its slot stays empty and the third record does not move up, so
// slots 1, 3 and 4 are filled.
TEST_F(Replay, AWinShowsTheFirstFourLootRecordsAndHidesOneWithoutAGrade) {
  fight().results = 1;
  for (int i = 1; i <= 6; ++i) {
    fight().items_list.push_back(
        {.grade = i == 2 ? 0 : 2, .name = fmt::format("赏{}", i), .picture = "items/1-1.png", .amount = "1"});
  }
  script({});
  open();
  game.until("pnl_result");
  for (const auto& [slot, name] : {std::pair(1, "赏1"), std::pair(3, "赏3"), std::pair(4, "赏4")}) {
    EXPECT_EQ(game.text(fmt::format("pnl_item{}/lbl_name", slot)), name);
  }
  EXPECT_FALSE(game.isVisible("pnl_item2"));
  EXPECT_FALSE(shows("赏5") || shows("赏6"));
}

TEST_F(Replay, AStoredFightEndsWithTheReviewPanel) {
  params.look = BattleLook{"阿斗", 12, 46, "孟德", 30, 9999, 0};
  script({});
  open();
  game.until("pnl_review");
  EXPECT_EQ(game.text("lbl_level_2"), "Lv.30");
  EXPECT_EQ(game.find("img_result_1").image(), "jt_lose.png");
  EXPECT_EQ(game.find("img_result_2").image(), "jt_win.png");
}

// Whether look is set decides which panel ends the fight, and the way home must close either.
TEST_F(Replay, TheWayHomeClosesAFinishedFight) {
  for (const bool stored : {true, false}) {
    params.look = stored ? std::optional(BattleLook{"阿斗", 12, 46, "孟德", 30, 46, 1}) : std::nullopt;
    script({});
    open();
    game.until(stored ? "pnl_review" : "pnl_result");
    game.login();
    EXPECT_EQ(game.window(), "main") << stored;
  }
}

// An effect that never reported its end would stay in waits. The sets keep an effect named by
// several rows from being played twice.
TEST_F(Replay, EveryEffectOfTheTablesEnds) {
  std::set<std::string> charges{"in_1000"};
  std::set<std::string> effects;
  for (const SkillRow& move : game.tables().BasicSkills) {
    if (move.type == 0) continue;
    charges.insert(move.attack_effect);
    effects.insert(move.hit_effect);
  }
  for (const MiceRow& stratagem : game.tables().BasicMice)
    effects.insert({stratagem.hit_effect, stratagem.combat_effect});

  Stage& stage = game.client().stage();
  AnimationWaits waits;
  for (const auto& name : charges) waits.add(fx::showChargeUp(stage.root(), name, waits.ended()));
  for (const auto& name : effects) waits.add(fx::showEffect(stage.root(), name, {}, waits.ended()));
  game.wait(1);
  EXPECT_TRUE(waits.empty());
}

// The type in the record outweighs the table: stage 1 is quiet by itself but has the boss music
// with type 4. A stage that the table lacks gets it too.
TEST_F(Replay, MusicAndBackgroundFollowTheCallerAndTheStage) {
  const int boss =
      game.tables().BasicMaps.firstWhere([](const MapRow& row) { return row.type == StageType::kBoss; })->id;
  const struct {
    BattleParams params;
    const char* music;
    std::optional<std::string> background;
  } cases[] = {
      {{"arena", {{{.map_id = boss}}}}, "arena", "images/pvp_combat_background.png"},
      {{"camp", {{{.map_name = "1"}}}}, "", "images/pve_combat_background_1.png"},
      {{"adventure", {{{.map_id = 1}}}}, "", {}},
      {{"adventure", {{{.map_id = 1, .type = 4}}}}, "boss", {}},
      {{"adventure", {{{.map_id = boss}}}}, "boss", {}},
      {{"adventure", {{{.map_id = 99999}}}}, "boss", {}},
  };
  for (const auto& each : cases) {
    const Scenery scenery = sceneryOf(each.params, game.tables());
    EXPECT_EQ(scenery.music, each.music);
    EXPECT_EQ(scenery.background, each.background);
  }
}

// The characters take between one and three bytes each in UTF-8, so a cut by bytes would break
// them. Six characters give five line breaks, with none at the end.
TEST(NameFormat, CutsAtWholeCharacters) {
  EXPECT_EQ(nameFormat("神·é(1)"), "神\n·\né\n(\n1\n)");
}

}  // namespace
}  // namespace tripod
