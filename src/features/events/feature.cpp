#include "features/events/feature.h"

#include "common/pages/event_pages.h"
#include "features/events/cash_cow_page.h"
#include "features/events/claim_list_page.h"
#include "features/events/drill_page.h"
#include "features/events/event_windows.h"
#include "features/events/first_charge_page.h"
#include "features/events/fugu_page.h"
#include "features/events/guaguale_page.h"
#include "features/events/hero_train_page.h"
#include "features/events/level_up_rush_page.h"
#include "features/events/lottery_page.h"
#include "features/events/meal_page.h"
#include "features/events/super_hero_page.h"
#include "features/events/wheel_pages.h"

namespace tripod {

void registerEvents(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ActivityWindow>();
  windows.add<ActivityTimeLimitWindow>();
  windows.add<RewardsWindow>();

  auto& pages = client.get<EventPages>();
  for (const Meal& meal : meals()) pages.add<MealPage>(meal.event, meal);
  for (const ClaimList& list : claimLists()) pages.add<ClaimListPage>(list.event, list);
  pages.add<FirstChargePage>(Event::kFirstCharge);
  pages.add<FuGuPage>(Event::kFuGu);
  pages.add<LevelUpRushPage>(Event::kLevelUpRush);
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
}

}  // namespace tripod
