/*
 * Fills the client's window factory with the event windows and its page registry with a page for
 * each event, then brings up the service that reports replies. Pages are keyed by event. The
 * arguments after the key go to the page's constructor behind the client, so their order must
 * match that constructor.
 */
#include "features/events/feature.h"

#include "common/pages/event_pages.h"
#include "features/events/black_shop_page.h"
#include "features/events/cash_cow_page.h"
#include "features/events/claim_list_page.h"
#include "features/events/drill_page.h"
#include "features/events/event_reports.h"
#include "features/events/event_windows.h"
#include "features/events/first_charge_page.h"
#include "features/events/fugu_page.h"
#include "features/events/guaguale_page.h"
#include "features/events/hero_train_page.h"
#include "features/events/ladder_pages.h"
#include "features/events/level_up_rush_page.h"
#include "features/events/lottery_page.h"
#include "features/events/meal_page.h"
#include "features/events/piece_page.h"
#include "features/events/piece_rob_window.h"
#include "features/events/qunyin_shop_page.h"
#include "features/events/stone_shop_page.h"
#include "features/events/super_hero_page.h"
#include "features/events/wheel_pages.h"

namespace tripod {

// Call it once the client can supply the window factory and the page registry, as both are fetched
// here.
void registerEvents(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ActivityWindow>();
  windows.add<ActivityTimeLimitWindow>();
  windows.add<RewardsWindow>();
  windows.add<PieceRobWindow>();

  auto& pages = client.get<EventPages>();
  // Each meal has a page under its own event, so a new entry in the table needs no new line here.
  // The claim lists below work the same way.
  for (const Meal& meal : meals()) pages.add<MealPage>(meal.event, meal);
  for (const ClaimList& list : claimLists()) pages.add<ClaimListPage>(list.event, list);
  pages.add<FirstChargePage>(Event::kFirstCharge);
  pages.add<FuGuPage>(Event::kFuGu);
  pages.add<LevelUpRushPage>(Event::kLevelUpRush);
  pages.add<BlackShopPage>(Event::kBlackShop);
  pages.add<QunyinShopPage>(Event::kQunyinShop);
  pages.add<StoneShopPage>(Event::kStoneShop);
  pages.add<PiecePage>(Event::kPiece);
  // Both ladders use one page class. The looks and the ranking record tell them apart, and the two
  // must name the same ranking.
  pages.add<LadderPage>(Event::kLevelLadder,
                        Page::Looks{"brisko/activity_ladder_level_ui.json", "btn_act_ladder_level", "等级排行"},
                        kLevelRanking);
  pages.add<LadderPage>(Event::kPowerLadder,
                        Page::Looks{"brisko/activity_ladder_power_ui.json", "btn_act_ladder_power", "战力排行"},
                        kPowerRanking);
  // The event appears twice: the first is the registry's key, the second reaches the page, which
  // looks up its schedule by it. The two must agree.
  pages.add<LadderSummaryPage>(
      Event::kLevelLadder1, Page::Looks{"brisko/activity_ladder_level_1_ui.json", "btn_act_ladder_level_1", "冲级排名"},
      Event::kLevelLadder1, kLevelRanking);
  pages.add<LadderSummaryPage>(
      Event::kPowerLadder1, Page::Looks{"brisko/activity_ladder_power_1_ui.json", "btn_act_ladder_power_1", "战力排名"},
      Event::kPowerLadder1, kPowerRanking);
  pages.add<DrillPage>(Event::kDrill);
  pages.add<CashCowPage>(Event::kCashCow);
  pages.add<HeroTrainPage>(Event::kHeroTrain);
  pages.add<ExplorePage>(Event::kExplore);
  pages.add<GuagualePage>(Event::kGuaguale);
  pages.add<LotteryPage>(Event::kLottery);
  pages.add<SuperHeroPage>(Event::kSuperHero);
  pages.add<MoonPanPage>(Event::kMoonPan);
  pages.add<XunXiangPage>(Event::kXunXiang);
  pages.add<PanPage>(Event::kPan);
  // Fetched only for its effect: its constructor connects the reply signals, and the result is not
  // needed.
  client.get<EventReports>();
}

}  // namespace tripod
