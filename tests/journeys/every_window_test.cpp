#include <algorithm>

#include "shell/params/battle_params.h"
#include "shell/window_names.h"
#include "support/game.h"

// Every screen opens: by touches from the home screen or on the way in, and those that nothing in the game opens by
// name.

namespace tripod {
namespace {

/// A screen and the touches that lead to it from the home screen.
struct Way {
  const char* window;
  std::vector<const char*> taps;
};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.window;
}

// A veteran's home screen, after the login by touches. Each row starts afresh.
const Way kByTouches[] = {
    {kHomeWindow, {"bottom/btn_2", "bottom/btn_1"}},
    {kStartWindow, {"sv_buttons_2/btn_8", "btn_quit"}},
    {kLineupWindow, {"bottom/btn_2"}},
    {kCampaignWindow, {"bottom/btn_3"}},
    {kActivityWindow, {"bottom/btn_4"}},
    {kContendWindow, {"bottom/btn_5"}},
    {kShopWindow, {"bottom/btn_6"}},
    {kFormationWindow, {"bottom/btn_2", "btn_troops"}},
    {kHeroListWindow, {"sv_buttons_2/btn_1"}},
    {kHeroSelectWindow, {"bottom/btn_2", "pnl_head_2", "btn_change"}},
    {kHeroFosterWindow, {"sv_buttons_2/btn_1", "btn_foster"}},
    {kHeroFosterResultWindow, {"sv_buttons_2/btn_1", "btn_foster", "btn_ok"}},
    {kHeroInheritWindow, {"sv_buttons_2/btn_1", "btn_inherit"}},
    {kHeroEnchantWindow, {"sv_buttons_2/btn_1", "btn_page2", "btn_god"}},
    {kHeroHetiWindow, {"sv_buttons_2/btn_1", "btn_page3", "btn_merge"}},
    {kEquipmentListWindow, {"sv_buttons_2/btn_2"}},
    {kEquipmentSelectWindow, {"bottom/btn_2", "img_weapon", "popup/btn_change"}},
    {kEquipmentEnchantWindow, {"sv_buttons_2/btn_2", "btn_enchant"}},
    {kMoveListWindow, {"sv_buttons_2/btn_3"}},
    {kMoveSelectWindow, {"bottom/btn_2", "img_zhaoshi3"}},
    {kMoveEnchantWindow, {"sv_buttons_2/btn_3", "btn_enchant"}},
    {kHorseWindow, {"sv_buttons_2/btn_4"}},
    {kHorseSelectWindow, {"bottom/btn_2", "img_horse", "popup/btn_change"}},
    {kHorseFeedWindow, {"sv_buttons_2/btn_4", "sv_items/pnl_item/btn_feed"}},
    {kHorseTrainWindow, {"bottom/btn_2", "img_horse", "popup/btn_train"}},
    {kHorseInheritWindow, {"sv_buttons_2/btn_4", "sv_items/pnl_item/btn_inherit"}},
    {kStratagemListWindow, {"btn_stratagems"}},
    {kStratagemSelectWindow, {"btn_stratagems", "img_item_bg_1", "popup/btn_change"}},
    {kStratagemEnchantWindow, {"btn_stratagems", "btn_page1", "btn_enchant"}},
    {kArmyHireWindow, {"sv_buttons_2/btn_5"}},
    {kSoldierSelectWindow, {"bottom/btn_2", "img_army", "popup/btn_change"}},
    {kBattleWindow, {"bottom/btn_3", "btn_fight"}},
    {kArenaWindow, {"bottom/btn_5", "contend/pnl_2"}},
    {kRingContestWindow, {"btn_ring"}},
    {kLadderWarWindow, {"bottom/btn_5", "contend/pnl_4"}},
    {kLegionWindow, {"btn_legion"}},
    {kCampWindow, {"btn_camp"}},
    {kDeputiesWindow, {"btn_camp", "sv_buttons_2/btn_2"}},
    {kTimeLimitWindow, {"btn_time_limit"}},
    {kRewardsWindow, {"btn_rewards"}},
    {kPieceRobWindow, {"bottom/btn_5", "contend/pnl_3", "sv_items/btn_rob"}},
    {kChargeWindow, {"btn_charge"}},
    {kVipWindow, {"pnl_vip"}},
    {kBagWindow, {"sv_buttons_2/btn_6"}},
    {kCodexWindow, {"sv_buttons_2/btn_7"}},
    {kMailWindow, {"btn_mail"}},
    {kChatWindow, {"btn_chat"}},
    {kSetupWindow, {"sv_buttons_2/btn_8"}},
};

class EveryWindow : public testing::TestWithParam<Way> {};

TEST_P(EveryWindow, OpensByTouchesFromTheHomeScreen) {
  const Way& way = GetParam();
  Game game(Lord::kVeteran);
  game.login();
  ASSERT_EQ(game.window(), kHomeWindow);
  for (const char* control : way.taps) {
    game.until(control, [&] { return game.canTap(control); });
    game.tap(control);
  }
  game.until(way.window, [&] { return game.window() == way.window; });
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, testing::ValuesIn(kByTouches),
                         [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.window); });

/// The screens opened so far, in order, as the log tells them.
std::vector<std::string> openedWindows(const Game& game) {
  constexpr std::string_view kOpening = "opening window ";
  std::vector<std::string> opened;
  for (const std::string& line : game.logLines()) {
    const std::size_t start = kOpening.size();
    if (line.starts_with(kOpening)) opened.push_back(line.substr(start, line.find(' ', start) - start));
  }
  return opened;
}

// A newcomer's way in, from the logos to the home screen, by touches.
TEST(EveryWindowOnTheWayIn, OpensForANewcomer) {
  Game game(Lord::kNewcomer);
  game.login();
  const std::vector<std::string> opened = openedWindows(game);
  for (const char* window : {kSplashWindow, kStartWindow, kMovieWindow, kCreateRoleWindow, kHomeWindow}) {
    EXPECT_NE(std::ranges::find(opened, window), opened.end()) << window;
  }
}

/// A screen that nothing in the game opens, and how a test opens it by name.
struct Exception {
  const char* window;
  void (*open)(Game& game);
};

void PrintTo(const Exception& exception, std::ostream* out) {
  *out << exception.window;
}

// The stand-alone updater, the two earlier forms of the battle screen, the older duel and the effect viewer.
const Exception kByName[] = {
    {kUpdateWindow, [](Game& game) { game.open(kUpdateWindow); }},
    {kCallbackBattleWindow,
     [](Game& game) {
       game.openBattle(kCallbackBattleWindow, "map.combat_1", {{"map_id", 1}});
     }},
    {kQueueBattleWindow,
     [](Game& game) {
       game.openBattle(kQueueBattleWindow, "map.combat_1", {{"map_id", 1}});
     }},
    {kDuelWindow, [](Game& game) { game.openDuel(0, 2, 3); }},
    {kBattleTestWindow, [](Game& game) { game.open(kBattleTestWindow); }},
};

class UnreachedWindow : public testing::TestWithParam<Exception> {};

TEST_P(UnreachedWindow, OpensByName) {
  Game game(Lord::kVeteran);
  game.enterGame(kHomeWindow);
  GetParam().open(game);
  // By the log, since the updater goes on to the start screen at once.
  const std::vector<std::string> opened = openedWindows(game);
  EXPECT_NE(std::ranges::find(opened, GetParam().window), opened.end());
}

INSTANTIATE_TEST_SUITE_P(Windows, UnreachedWindow, testing::ValuesIn(kByName),
                         [](const testing::TestParamInfo<Exception>& exception) {
                           return std::string(exception.param.window);
                         });

}  // namespace
}  // namespace tripod
