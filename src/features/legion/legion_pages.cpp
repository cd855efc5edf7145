#include "features/legion/legion_pages.h"

#include "features/legion/legion_donation_page.h"
#include "features/legion/legion_dungeon_page.h"
#include "features/legion/legion_incense_page.h"
#include "features/legion/legion_list_page.h"
#include "features/legion/legion_main_page.h"
#include "features/legion/legion_salary_page.h"
#include "features/legion/legion_shop_page.h"
#include "features/legion/legion_skills_page.h"
#include "features/legion/legion_war_page.h"
#include "shell/client.h"

namespace tripod {

std::vector<Page*> legionPages(Client& client, bool member) {
  if (!member) return {&client.get<LegionListPage>()};
  return {&client.get<LegionMainPage>(),    &client.get<LegionIncensePage>(), &client.get<LegionDonationPage>(),
          &client.get<LegionDungeonPage>(), &client.get<LegionWarPage>(),     &client.get<LegionShopPage>(),
          &client.get<LegionSalaryPage>(),  &client.get<LegionSkillsPage>(),  &client.get<LegionListPage>()};
}

}  // namespace tripod
