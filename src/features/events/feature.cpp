#include "features/events/feature.h"

#include "common/pages/event_pages.h"
#include "features/events/claim_list_page.h"
#include "features/events/event_windows.h"
#include "features/events/first_charge_page.h"
#include "features/events/fugu_page.h"
#include "features/events/level_up_rush_page.h"
#include "features/events/meal_page.h"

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
}

}  // namespace tripod
