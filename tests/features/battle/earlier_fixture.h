#pragma once

#include <set>

#include "base/random.h"
#include "combat/fight.h"
#include "data/fields.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "features/battle/battle_fixture.h"
#include "features/battle/result_panel_check.h"
#include "model/config.h"
#include "realm/fights.h"
#include "realm/world.h"
#include "support/popups.h"

namespace tripod {

/// The battle fixture on one of the earlier screens, whose rule set it names.
template <class Window>
class EarlierBattleTest : public BattleTest {
 protected:
  const combat::Battlefield& field() const { return *game.get<Window>().battlefield(); }
  double health(int index) const { return field().heroes()[index].hp; }

  void open() {
    combat::numberHeroes(fight().baseInfo);
    game.open(Window::kName, params);
  }

  /// The fight as the screen's rules fight it without a screen, with its luck.
  combat::Fight headless(const combat::BaseInfo& sides, std::uint64_t seed) const {
    Random random(seed);
    const Config& config = game.player().config;
    return combat::fightToTheEnd(sides, game.tables(),
                                 {config.combat_crit_hurt, config.combat_block_hurt, combat::drawsFrom(random)},
                                 combat::kRoundLimit, Window::kRuleSet);
  }

  void untilEnergy(int energy) {
    game.until("the energy", [&] { return field().team(combat::Camp::kAttacker).power_v >= energy; });
  }

  /// A stage of the stand-in, fought to its report, which must be that of the same fight without a screen.
  void fightAStandInStage() {
    Game fresh(Lord::kNewcomer);
    fresh.enterGame();
    fresh.player().role.first_guide = game.player().role.first_guide;
    const BattleParams opened = fresh.openBattle(Window::kName, "map.combat_1", {{"map_id", 1}});
    const combat::BattleRetval& record = *opened.result.retval;
    ASSERT_TRUE(record.baseInfo.att.role_skill.empty() && record.baseInfo.def.role_skill.empty());
    const combat::Fight fight = headless(record.baseInfo, fresh.get<Window>().seed());
    fresh.until("the report", [&] { return fresh.network().count("map.save") == 1; });
    const Json report = fresh.network().lastBody("map.save");
    EXPECT_EQ(report["hp"].toText(), fight.healthReport);
    EXPECT_EQ(report["result"].toInt(), fight.attackerWon() ? 1 : 0);
  }

  /// A stand-in that stores its fights by the screen's rules: one of them replays to its health and winner.
  void replayAStandInRecord() {
    DriverOptions options;
    options.realm.replayRules = static_cast<int>(Window::kRuleSet);
    Game fresh(Lord::kVeteran, options);
    fresh.enterGame();
    std::optional<realm::Replay> replay;
    fresh.realm().editCharacter([&](const realm::Character& veteran) {
      const auto rivals = veteran.world().rivals();
      replay = realm::fight(veteran.world(), sideOf(veteran), sideOf(rivals[rivals.size() / 2]));
    });
    BattleParams stored{.result = readRecord<combat::BattleRecord>(Json::parse(replay->record().dump()).value())};
    fresh.open(Window::kName, stored);
    fresh.until("pnl_result");
    const combat::Battlefield& shown = *fresh.get<Window>().battlefield();
    for (std::size_t index = 0; index < replay->health.size(); ++index) {
      EXPECT_EQ(std::max(0.0, shown.heroes()[index].hp), replay->health[index]) << "hero " << index;
    }
    EXPECT_EQ(fresh.isVisible("Label_15165"), replay->attackerWon());
  }

  /// A record in the screen's own form, replayed to the same health and winner.
  void replayAnOlderRecord() {
    fight().baseInfo.att.square[0] = {hero(1000), hero(300)};
    combat::numberHeroes(fight().baseInfo);
    const combat::Fight fought = headless(fight().baseInfo, 5);
    params.result.retval = fought.retval;
    open();
    EXPECT_FALSE(game.canTap("btn_auto"));
    game.until("the rotation", [&] { return game.find("pnl_army_top_2").position() == Vec2(0, 580); });
    game.until("pnl_result");
    for (std::size_t index = 0; index < fought.health.size(); ++index) {
      EXPECT_EQ(std::max(0.0, health(static_cast<int>(index))), fought.health[index]) << "hero " << index;
    }
    EXPECT_EQ(game.isVisible("Label_15165"), fought.attackerWon());
  }

  /// The heal and the tick share a place at the start of a turn, and damage taken back floats twenty below them.
  void placeTheTurnsNumbers() {
    combat::numberHeroes(fight().baseInfo);
    params.result.retval = headless(fight().baseInfo, 5).retval;
    combat::RoundObject& first = params.result.retval->combat->front().round_arr.front();
    first.dotHurt = 7;
    first.dec_hp = 9;
    open();
    std::set<double> drops;
    game.until("the turn's numbers", [&] {
      for (const Widget* number : game.findAll("dec_hp")) drops.insert(number->position().y);
      return drops.size() >= 2;
    });
    EXPECT_EQ(drops, (std::set<double>{0, -20}));
  }

  /// By hand once, then by Auto, which the next fight remembers.
  void castByHandAndByAuto() {
    fight().baseInfo.def.square[0] = {hero(5000)};
    fight().baseInfo.att.role_skill = {flood(20, 2)};
    open();
    // The buttons keep the layout's frames.
    const auto layout = game.client().stage().layouts().load("brisko/combat_v1_0_ui.json");
    EXPECT_EQ(game.find("pnl_skill_bottom/skill_1").image(), layout->find("pnl_skill_bottom/skill_1").image());
    untilEnergy(2);
    game.tap("pnl_skill_bottom/skill_1");
    game.until("the flood", [&] { return health(1) <= 4000; });
    game.until("the hits", [&] { return game.find("skill_1/pnl_coldown").isVisible(); });
    EXPECT_GT(field().team(combat::Camp::kAttacker).role_skill[0].cold_down, 0);

    game.tap("btn_auto");
    const double before = health(1);
    game.until("Auto's flood", [&] { return health(1) < before - 900; });
    open();
    EXPECT_TRUE(dynamic_cast<CheckBox&>(game.find("btn_auto")).isSelected());
  }

  /// A replayed fight of one blow, won and lost, with and without loot: nothing lies over the panel's heading, and a
  /// win without loot shows an empty row.
  void lookAtTheResult() {
    combat::numberHeroes(fight().baseInfo);
    fight().combat = {{{{.a_index = 0, .combat_round = 1, .round = {{{.d_index = 1, .hurt = 10, .hp = 140}}}}}}};
    for (const auto& [results, loot] : {std::pair(0, 0), std::pair(1, 0), std::pair(1, 2)}) {
      fight().results = results;
      fight().m_stars = 3;
      fight().items_list = DisplayItems(loot, DisplayItem{.grade = 2, .picture = "items/1-1.png", .amount = "5"});
      open();
      game.until("pnl_result");
      game.wait(1);
      EXPECT_THAT(overHeading(game), testing::IsEmpty()) << "results " << results << ", loot " << loot;
    }
  }

  /// The movements that the hero's own figure has played, in order, until the record has been played.
  std::vector<std::string> figureMovements(int index) {
    std::vector<std::string> movements;
    game.watchFrames([&] {
      for (Widget* holder : game.findAll(fmt::format("hero_{}", index))) {
        for (const auto& child : holder->children()) {
          const auto* figure = dynamic_cast<const Armature*>(child.get());
          if (!figure || figure->name() == "death" || figure->movement().empty()) continue;
          if (movements.empty() || movements.back() != figure->movement()) movements.push_back(figure->movement());
        }
      }
    });
    open();
    game.until("pnl_result");
    game.watchFrames(nullptr);
    return movements;
  }

  /// A hero whose tick takes more than its last health falls without winding up, also where a record gives it a blow
  /// (which the record has land all the same); one that its tick leaves at exactly 0 winds up first and falls after;
  /// a stunned hero raises its weapon only where `stunnedRaisesTheWeapon` says so.
  void fallAndStandStunned(bool stunnedRaisesTheWeapon) {
    combat::numberHeroes(fight().baseInfo);
    const combat::RoundObject lastTick{.a_index = 0,
                                       .combat_round = 1,
                                       .round = {{{.d_index = 1, .hurt = 10, .hp = 140}}},
                                       .dotHurt = 1000,
                                       .dotRound = 1};
    fight().combat = {{{lastTick}}};
    bool woundUpOverTheGrave = false;
    game.watchFrames(
        [&] { woundUpOverTheGrave |= game.isVisible("hero_0/death") && game.isVisible("hero_0/in_1000"); });
    open();
    game.until("hero_0/death");
    game.until("pnl_result");
    game.watchFrames(nullptr);
    EXPECT_FALSE(woundUpOverTheGrave);

    const combat::RoundObject stunned{
        .a_index = 0, .combat_round = 1, .round = std::vector<combat::TargetEntry>(), .controlRound = 1};
    fight().combat = {{{stunned}}};
    const auto movements = figureMovements(0);
    EXPECT_EQ(std::ranges::count(movements, "attack_1"), stunnedRaisesTheWeapon ? 1 : 0);

    const combat::RoundObject exactTick{.a_index = 0,
                                        .combat_round = 1,
                                        .round = std::vector<combat::TargetEntry>(),
                                        .dotHurt = health(0),
                                        .dotRound = 1};
    fight().combat = {{{exactTick}}};
    bool woundUp = false;
    game.watchFrames([&] {
      woundUp |= game.isVisible("hero_0/in_1000");
      woundUpOverTheGrave |= game.isVisible("hero_0/death") && game.isVisible("hero_0/in_1000");
    });
    open();
    game.until("hero_0/death");
    game.until("pnl_result");
    game.watchFrames(nullptr);
    EXPECT_TRUE(woundUp);
    EXPECT_FALSE(woundUpOverTheGrave);
    EXPECT_EQ(health(0), 0);
  }

  /// A stratagem that the tables lack plays the effects that its record names.
  void playARecordsOwnEffects() {
    combat::numberHeroes(fight().baseInfo);
    const MiceRow& known = game.tables().BasicMice[13];
    ASSERT_FALSE(known.combat_effect.empty() || known.hit_effect.empty());
    ASSERT_FALSE(game.tables().BasicMice.find(9999));
    fight().combat = {{{{.a_index = combat::kStratagemActor,
                         .combat_round = 1,
                         .camp = combat::Camp::kAttacker,
                         .skill_id = 9999,
                         .round = {{{.d_index = 1, .hurt = 10, .hp = 140}}},
                         .combat_effect = known.combat_effect,
                         .hit_effect = known.hit_effect}}}};
    bool overTheField = false;
    bool onTheTarget = false;
    game.watchFrames([&] {
      overTheField |= game.isVisible("pnl_skill_effect/" + known.combat_effect);
      onTheTarget |= game.isVisible("hero_1/" + known.hit_effect);
    });
    open();
    game.until("pnl_result");
    game.watchFrames(nullptr);
    EXPECT_TRUE(overTheField);
    EXPECT_TRUE(onTheTarget);
  }

  /// A refused Skip pressed as the armies rotate: the fight goes on once Skip may be pressed again, since a refusal
  /// would refuse every later Skip as well; a refused report of the outcome leads back to the campaign.
  void goOnAfterARefusedSkipAndLeaveAfterARefusedReport() {
    game.network().refuse("map.save", 1022);
    game.network().refuse("map.save", 1022);
    game.player().role.map = 1;
    open();
    const auto& defender = field().team(combat::Camp::kDefender);
    game.until("the rotation", [&] { return defender.front().pos != 1; });
    game.tap("btn_skip");
    game.closeMessage();
    game.until("the next army's first blow", [&] { return health(2) < 150; });
    EXPECT_EQ(game.network().count("map.save"), 1);
    game.until("the report", [&] { return game.network().count("map.save") == 2; });
    awaitMessage(game);
    EXPECT_EQ(game.window(), "adventure");
  }

  /// Skip comes in the second round of a cleared stage and reports everyone whole.
  void skip() {
    fight().baseInfo.def.square[0] = {hero(5000)};
    game.player().role.map = 1;
    open();
    game.until("btn_skip");
    EXPECT_EQ(game.text("lbl_round"), "第2轮");
    game.network().answer("map.save", {{"results", 1}});
    game.tap("btn_skip");
    const Json report = game.network().lastBody("map.save");
    EXPECT_EQ(report["skip"].toInt() + report["result"].toInt(), 2);
    EXPECT_EQ(report["hp"].toText(), ",1 1 1");
    game.until("pnl_result");
    // A battle ends once: nothing steps on behind the panel.
    const double shown = health(1);
    game.wait(3);
    EXPECT_EQ(health(1), shown);
    EXPECT_EQ(game.network().count("map.save"), 1);
  }

  /// Every number at a half: nobody wins, and the fight ends at the round limit as it does without a screen. Its
  /// stage is none that the table knows, so no skip is offered, which could only be refused.
  void endAtTheRoundLimit() {
    combat::HeroEntry half = combat::heroEntry(game.tables(), game.tables().BasicHeros[46], {0.5, 0.5, 0.5, 0.5, 0.5});
    half.talent_skill.reset();
    fight().baseInfo.att.square[0] = {half};
    fight().baseInfo.def.square = {{{{half}, {}, {}}}};
    fight().map_id = 0;
    game.player().role.map = 1;
    game.network().answer("map.save", {{"results", 0}});
    open();
    bool skipOffered = false;
    game.until("the report", [&] {
      skipOffered = skipOffered || game.isVisible("btn_skip");
      return game.network().count("map.save") == 1;
    });
    EXPECT_FALSE(skipOffered);
    EXPECT_EQ(field().shownRound(), combat::kRoundLimit);
    EXPECT_EQ(game.network().lastBody("map.save")["result"].toInt(), 0);
    EXPECT_FALSE(headless(fight().baseInfo, game.get<Window>().seed()).attackerWon());
    game.until("pnl_result");
  }

  /// One that adds no entry goes on as after its last hit, and so does the fight.
  void castAStratagemWithoutTargets() {
    combat::StratagemEntry nothing = flood(20, 1);
    nothing.skill.type = 99;
    fight().baseInfo.att.role_skill = {nothing};
    game.network().answer("map.save", {{"results", 1}});
    open();
    game.tap("btn_auto");
    game.until("the cast", [&] { return field().team(combat::Camp::kAttacker).role_skill[0].coolingDown(); });
    game.until("pnl_result");
    EXPECT_EQ(game.network().lastBody("map.save")["result"].toInt(), 1);
  }
};

}  // namespace tripod
