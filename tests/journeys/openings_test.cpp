/*
 * Runs a table of navigations as one parameterised test, each in a new game of its own. A row's
 * `take` leads from the quiet home screen to its target, and the row's other fields say which
 * window, page, request and first-time hint must follow. The helpers above the table prepare what
 * a route needs, such as quest marks, an unlock notice or a legion with a staged battle. Server
 * answers are staged before the call that asks for them, and the test counts requests from just
 * before `take`, so that traffic of the home screen does not satisfy a row.
 */
#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <functional>

#include "combat/battle_record.h"
#include "combat/lineup.h"
#include "combat/side.h"
#include "common/popups/level_up_new.h"
#include "data/fields.h"
#include "data/flag_string.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/number_list.h"
#include "data/quest_rows.h"
#include "data/tables.h"
#include "model/hero.h"
#include "model/role_quest.h"
#include "model/role_troops.h"
#include "model/troop.h"
#include "proxy/juntuan_proxy.h"
#include "shell/window_names.h"
#include "support/game.h"
#include "support/home.h"
#include "support/popups.h"
#include "support/tabs.h"

// Every opening of a screen on a numbered page that the game names, taken the way the player takes it: each lands on
// its screen and page, and asks for what that page asks for on arrival.

namespace tripod {
namespace {

/// The tab of a tabbed window that is lit, counted from 1; 0 when none is.
int litTab(const Game& game) {
  // The lit tab is known by its background picture, and its number is the tag of the background's
  // parent.
  for (const Widget* background : game.findAll("ScrollView_botton/img_bg")) {
    if (background->image() == "images/top_scroll_button/btn_background_2.png") return background->parent()->tag();
  }
  return 0;
}

/// Whether the tab button `btn_page{tab}` is the current, and so disabled, one.
bool onTabButton(const Game& game, int tab) {
  // A button that cannot be tapped may also be a hidden one, so visibility is asked for as well.
  return game.isVisible(fmt::format("btn_page{}", tab)) && !game.canTap(fmt::format("btn_page{}", tab));
}

// One row of the table. An empty `onPage` skips the page check, an empty `asks` the request check
// and a `hint` of 0 the hint check, so a row states just what its target can show.
struct Opening {
  std::string name;
  std::function<void(Game&)> take;
  std::string window;
  std::function<bool(const Game&)> onPage;
  /// What the page asks for once it is there; nothing for a page that asks for nothing.
  std::string asks;
  /// The first-time hint that the page shows, by its place in the role's marks (from 1); 0 for none tested.
  int hint = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Opening`; without it a failure would print the parameter as raw bytes.
void PrintTo(const Opening& opening, std::ostream* out) {
  *out << opening.name;
}

/// The daily quest's go button, with every other quest taken so that it stands first.
void goFromDailyQuest(Game& game, int id) {
  // Ids count from 1 and the string from 0: id 3 clears taken[2] and gives "1101" followed by
  // sixteen ones. The id must lie within 1 to 20.
  std::string taken(20, '1');
  taken[id - 1] = '0';
  game.player().quest.info.daily_quest = NumberList::zeros(20);
  game.player().quest.info.daily_complete = FlagString(taken);
  game.tap("btn_daily");
  awaitPopup(game, "quest_daily");
  game.tap("quest_daily/btn_get");
}

/// The unlock notice of the level that opens the window on that page, as the level-up popup leads to it.
void goFromUnlock(Game& game, std::string_view window, int index) {
  // Window and index are matched together, since one window can have several notices: the hero
  // list is looked up with 2 and with 3.
  const LevelUpNewRow* notice = game.tables().BasicLevelUpNew.firstWhere(
      [&](const LevelUpNewRow& row) { return row.windows == window && row.index == index; });
  // A level table without such a notice ends the test with a readable message instead of a null
  // dereference.
  if (notice == nullptr) throw DriverError(fmt::format("no level opens {} on {}", window, index));
  goFromUnlockNotice(game, *notice);
}

/// A member's legion, as its entry load brings it.
void joinLegion(Game& game) {
  // The one member listed below carries the player's own guid, so the legion's list includes the
  // player.
  const Guid own = game.player().role.guid;
  game.network().answer("guild.getInfo", {{"info",
                                           {{"id", 3},
                                            {"guild_name", "虎豹骑"},
                                            {"level", 10},
                                            {"exp", 1},
                                            {"number", 1},
                                            {"title", 1},
                                            {"boss_level", 1}}}});
  game.network().answer("guild.getMembers",
                        {{"list", Json::list({{{"playerguid", own}, {"char_name", "我"}, {"title", 1}}})}});
  // Both answers are in place before this request goes out; the second that follows gives the
  // replies time to arrive.
  game.get<JunTuanProxy>().getInfo();
  game.wait(1);
}

/// A short fight: one hero strikes two armies of one.
combat::BattleRecord shortFight(const Tables& tables) {
  // All fighters come from the same table row and differ in health alone, with the talent skill
  // taken out.
  const auto hero = [&tables](double health) {
    combat::HeroEntry entry = combat::heroEntry(tables, tables.BasicHeros[46], {health, 100, 0, 1, 1});
    entry.talent_skill.reset();
    return entry;
  };
  combat::BattleRecord record{combat::BattleRetval{}};
  // A reference into the record, so what is filled in here is part of what gets returned.
  combat::BattleRetval& fight = *record.retval;
  fight.map_id = 1;
  fight.baseInfo.att.square[0] = {hero(1000)};
  // Two defending armies hold one hero each and the third place stays empty. The two strikes below
  // match them: attacker 0 acts in round 1 and again in round 2.
  fight.baseInfo.def.square = {{{{hero(150)}, {hero(150)}, {}}}};
  fight.combat = {{{{.a_index = 0, .combat_round = 1}, {.a_index = 0, .combat_round = 2}}}};
  // Works on the heroes already in the squares, so it has to come after both sides are filled.
  combat::numberHeroes(fight.baseInfo);
  return record;
}

/// The battle that a legion's reply opens, watched to its end: the way back leads to the page that fought.
void watchLegionFight(Game& game, const std::string& command, const Json& reply,
                      const std::function<void(JunTuanProxy&)>& ask) {
  // The legion comes first, as the later steps act for a member. The battle's reply is then staged
  // before `ask` sends the command that it answers.
  joinLegion(game);
  game.network().answer(command, reply);
  ask(game.get<JunTuanProxy>());
  // The skip button shows that the battle has opened, and the close button that its result is up;
  // each is awaited before it is tapped.
  game.until("btn_skip");
  game.tap("btn_skip");
  game.until("btn_close");
  game.tap("btn_close");
}

void returnFromBossFight(Game& game) {
  // The reply wraps the whole written record under "result", next to the stamp.
  watchLegionFight(game, "guild.boss", {{"boss_stamp", 1}, {"result", writeRecord(shortFight(game.tables()))}},
                   [](JunTuanProxy& legion) { legion.boss(); });
}

void returnFromWarFight(Game& game) {
  watchLegionFight(game, "guild.fight", {{"war_stamp", 1}, {"result", writeRecord(shortFight(game.tables()))}},
                   [](JunTuanProxy& legion) { legion.fight(7); });
}

void returnFromWarReplay(Game& game) {
  // A replay's reply is the bare "retval" object of the record, without the wrapper that the boss
  // and war replies have.
  watchLegionFight(game, "guild.getLogResult", writeRecord(shortFight(game.tables()))["retval"],
                   [](JunTuanProxy& legion) {
                     // The log entry is made up on the spot and need not match the staged fight,
                     // since the row checks where the way back leads.
                     legion.getLogResult({.id = 1,
                                          .a_name = "我",
                                          .a_level = 60,
                                          .d_name = "敌",
                                          .d_level = 50,
                                          .type = 1,
                                          .a_hero_id = 1,
                                          .d_hero_id = 1});
                   });
}

/// The lineup's page `page` is its troop with a hero at that place, counted from 0; a page that the player has not
/// got leaves the first, the lord's, in view.
bool onTroopPage(const Game& game, int page) {
  // Troops without a hero are left out, so a page number is not a troop index: with leaders on the
  // first and third troops, page 1 is the third troop.
  std::vector<std::string> leaders;
  for (const auto& troop : game.player().troops.data) {
    if (troop->hero() != nullptr) leaders.push_back(troop->hero()->name());
  }
  // With four leaders, pages 0 to 3 are theirs, and page 4 or above is expected to show the lord's
  // name.
  if (page >= std::ssize(leaders)) return game.text("lbl_name") == game.player().role.char_name;
  return game.text("lbl_name") == leaders[page];
}

// Shared by the daily quest and the unlock notice, which both lead to the second tab.
const auto onHorseCatching = [](const Game& game) { return onTabButton(game, 2); };

std::vector<Opening> openings() {
  std::vector<Opening> all = {
      // The daily quests' go buttons: only the stable and the stratagems read the page.
      {"daily 1", [](Game& g) { goFromDailyQuest(g, 1); }, kCampaignWindow, nullptr, ""},
      {"daily 2", [](Game& g) { goFromDailyQuest(g, 2); }, kCampaignWindow, nullptr, ""},
      {"daily 3", [](Game& g) { goFromDailyQuest(g, 3); }, kEquipmentListWindow, nullptr, ""},
      {"daily 4", [](Game& g) { goFromDailyQuest(g, 4); }, kArenaWindow, nullptr, "arena.info"},
      {"daily 5", [](Game& g) { goFromDailyQuest(g, 5); }, kCampWindow, nullptr, ""},
      {"daily 6 catching mounts", [](Game& g) { goFromDailyQuest(g, 6); }, kHorseWindow, onHorseCatching,
       "horse.getCatchInfo"},
      {"daily 7", [](Game& g) { goFromDailyQuest(g, 7); }, kStratagemListWindow,
       [](const Game& g) { return onTabButton(g, 0) && g.isVisible("pnl_1"); }, ""},
      {"daily 8", [](Game& g) { goFromDailyQuest(g, 8); }, kShopWindow,
       [](const Game& g) { return g.isVisible("pnl_hire"); }, "shop.getInfo"},

      // The unlock notices that follow a level-up.
      {"unlock advancement", [](Game& g) { goFromUnlock(g, kHeroListWindow, 2); }, kHeroListWindow,
       [](const Game& g) { return onTabButton(g, 2); }, "", 2},
      {"unlock fusion", [](Game& g) { goFromUnlock(g, kHeroListWindow, 3); }, kHeroListWindow,
       [](const Game& g) { return onTabButton(g, 3); }, "", 3},
      {"unlock ring", [](Game& g) { goFromUnlock(g, kRingContestWindow, 0); }, kRingContestWindow, nullptr,
       "challenge.getInfo", 8},
      {"unlock arena", [](Game& g) { goFromUnlock(g, kArenaWindow, 0); }, kArenaWindow, nullptr, "arena.info", 7},
      {"unlock rewards", [](Game& g) { goFromUnlock(g, kRewardsWindow, 1); }, kRewardsWindow,
       [](const Game& g) { return litTab(g) == 1; }, ""},
      {"unlock catching mounts", [](Game& g) { goFromUnlock(g, kHorseWindow, 2); }, kHorseWindow, onHorseCatching,
       "horse.getCatchInfo", 4},
      {"unlock hero training", [](Game& g) { goFromUnlock(g, kActivityWindow, 4); }, kActivityWindow,
       [](const Game& g) { return litTab(g) == 4; }, "", 6},
      {"unlock fragments", [](Game& g) { goFromUnlock(g, kActivityWindow, 8); }, kActivityWindow,
       [](const Game& g) { return litTab(g) == 8; }, "", 5},
      {"unlock stratagems", [](Game& g) { goFromUnlock(g, kStratagemListWindow, 0); }, kStratagemListWindow,
       [](const Game& g) { return onTabButton(g, 0); }, ""},
      {"unlock legion", [](Game& g) { goFromUnlock(g, kLegionWindow, 0); }, kLegionWindow, nullptr, "guild.getInfo",
       10},
      {"unlock ladder war", [](Game& g) { goFromUnlock(g, kLadderWarWindow, 0); }, kLadderWarWindow, nullptr,
       "ladder_war.getInfo", 9},

      // The links between screens.
      {"hub to fragments",
       [](Game& g) {
         g.tap("bottom/btn_5");
         g.tap("contend/pnl_3");
       },
       kActivityWindow, [](const Game& g) { return litTab(g) == 8; }, ""},
      {"robbing back to fragments",
       [](Game& g) {
         g.tap("bottom/btn_5");
         g.tap("contend/pnl_3");
         // The list's rob button is awaited because it belongs to the page that the tap before has
         // just opened.
         g.until("sv_items/btn_rob");
         g.tap("sv_items/btn_rob");
         g.until(kPieceRobWindow);
         g.tap("btn_close");
       },
       kActivityWindow, [](const Game& g) { return litTab(g) == 8; }, ""},
      {"level summary to its ranking",
       [](Game& g) {
         g.tap("btn_time_limit");
         // Picks the tab by its caption, so the route does not hang on the tab's number.
         tapTab(g, "冲级排名");
         g.tap("btn_ladder");
       },
       kActivityWindow, [](const Game& g) { return litTab(g) == 9; }, "activity.getLevelLadder"},
      {"power summary to its ranking",
       [](Game& g) {
         g.tap("btn_time_limit");
         tapTab(g, "战力排名");
         g.tap("btn_ladder");
       },
       kActivityWindow, [](const Game& g) { return litTab(g) == 10; }, "activity.getPowerLadder"},
      {"advancement back to its tab",
       [](Game& g) {
         g.tap("sv_buttons_2/btn_1");
         // Leaves from the second tab on purpose: the way back has to restore that tab, and a
         // window that reopened on another would fail the row.
         g.tap("btn_page2");
         g.tap("btn_god");
         g.until(kHeroEnchantWindow);
         g.tap("btn_close");
       },
       kHeroListWindow, [](const Game& g) { return onTabButton(g, 2); }, ""},
      {"fusion back to its tab",
       [](Game& g) {
         g.tap("sv_buttons_2/btn_1");
         g.tap("btn_page3");
         g.tap("btn_merge");
         g.until(kHeroHetiWindow);
         g.tap("btn_exit");
       },
       kHeroListWindow, [](const Game& g) { return onTabButton(g, 3); }, ""},
      {"stratagem upgrade back to the list",
       [](Game& g) {
         // Enters the upgrade from the list on tab 1; the next row enters the same window from a
         // slot on tab 0. Together they show that the way back depends on where the upgrade was
         // opened.
         g.tap("btn_stratagems");
         g.tap("btn_page1");
         g.tap("btn_enchant");
         g.until(kStratagemEnchantWindow);
         g.tap("btn_cancel");
       },
       kStratagemListWindow, [](const Game& g) { return onTabButton(g, 1) && g.isVisible("sv_items"); }, ""},
      {"stratagem upgrade back to the slots",
       [](Game& g) {
         g.tap("btn_stratagems");
         g.tap("img_item_bg_1");
         g.tap("mice_info/btn_enchant");
         g.until(kStratagemEnchantWindow);
         g.tap("btn_cancel");
       },
       kStratagemListWindow, [](const Game& g) { return onTabButton(g, 0) && g.isVisible("pnl_1"); }, ""},
      {"legion dungeon fight back to its page", returnFromBossFight, kLegionWindow,
       [](const Game& g) { return litTab(g) == 4; }, "guild.get_fb"},
      {"legion war fight back to its page", returnFromWarFight, kLegionWindow,
       [](const Game& g) { return litTab(g) == 5; }, "guild.getWarLog"},
      {"legion war replay back to its page", returnFromWarReplay, kLegionWindow,
       [](const Game& g) { return litTab(g) == 5; }, "guild.getWarLog"},
      {"mailbox again on the tab last used",
       [](Game& g) {
         g.tap("btn_mail");
         g.until(kMailWindow);
         // Chooses the second tab during the first visit. The second visit taps no tab, so tab 2
         // can be lit there just by being remembered.
         g.tap("btn_page2");
         g.tap("bottom/btn_1");
         g.until(kHomeWindow);
         g.tap("btn_mail");
       },
       kMailWindow, [](const Game& g) { return onTabButton(g, 2); }, "mail.getList"},
  };
  // The lineup's pages, which the unlock notices count from 0.
  for (const int page : {3, 4, 5, 6, 7, 8, 9, 10}) {
    // `page` is captured by value, because the functions are called long after this loop has
    // ended.
    all.push_back({fmt::format("unlock troop page {}", page), [page](Game& g) { goFromUnlock(g, kLineupWindow, page); },
                   kLineupWindow, [page](const Game& g) { return onTroopPage(g, page); }, ""});
  }
  return all;
}

class Openings : public testing::TestWithParam<Opening> {};

TEST_P(Openings, LandOnTheirPageAndAskForWhatItShows) {
  const Opening& opening = GetParam();
  Game game(Lord::kVeteran);
  game.enterGame();
  // Marks every hint as seen except the one under test: hint 8 clears seen[7]. Other hints then
  // cannot step in or send a save of their own.
  std::string seen(24, '1');
  if (opening.hint > 0) seen[opening.hint - 1] = '0';
  game.player().role.first_guide = FlagString(seen);
  openQuietHome(game);
  // Lets the home screen's own requests go out before they are counted.
  game.wait(1);
  // Marks where the opening's requests begin: with 12 sent so far, the search below starts at
  // index 12.
  const std::size_t before = game.network().requests().size();

  opening.take(game);
  game.until(opening.window);
  // Gives the page time to send its requests, and the check after it then also catches a window
  // that was left again at once.
  game.wait(2);
  EXPECT_EQ(game.window(), opening.window);
  // The nullptr of a table row makes an empty function, which tests false here.
  if (opening.onPage) {
    EXPECT_TRUE(opening.onPage(game)) << "not on its page";
  }
  if (!opening.asks.empty()) {
    const auto& requests = game.network().requests();
    EXPECT_TRUE(std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                            [&](const Network::Request& request) { return request.command == opening.asks; }))
        << "never asked for " << opening.asks;
  }
  if (opening.hint > 0) {
    // The saved position counts from 1 like `hint`, so the two compare without a shift.
    EXPECT_EQ(game.network().lastBody("guide.save")["pos"], Json(opening.hint)) << "no first-time hint";
  }
}

INSTANTIATE_TEST_SUITE_P(ByNumber, Openings, testing::ValuesIn(openings()),
                         [](const testing::TestParamInfo<Opening>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names, so
                           // "daily 1" becomes "daily_1". Names must still differ after the
                           // replacement.
                           std::string name = info.param.name;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace tripod
