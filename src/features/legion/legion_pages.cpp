/*
 * Chooses the legion window's pages by membership, taking each page object from the client, so the
 * caller gets pointers it does not own.
 */
#include "features/legion/legion_pages.h"

#include "features/legion/ui_juanxian.h"
#include "features/legion/ui_juntuan_fb.h"
#include "features/legion/ui_juntuan_list.h"
#include "features/legion/ui_juntuan_salary.h"
#include "features/legion/ui_juntuan_skills.h"
#include "features/legion/ui_juntuan_tz.h"
#include "features/legion/ui_main.h"
#include "features/legion/ui_shangxiang.h"
#include "features/legion/ui_shop.h"
#include "shell/client.h"

namespace tripod {

std::vector<Page*> legionPages(Client& client, bool member) {
  if (!member) return {&client.get<uiJunTuanList>()};
  // The order matters: kDungeonPage and kWarPage point to the fourth and fifth entries, so a page
  // inserted before them would send players back from a fight to the wrong tab.
  return {&client.get<uiMain>(),          &client.get<uiShangXiang>(),    &client.get<uiJuanXian>(),
          &client.get<uiJunTuanFB>(),     &client.get<uiJunTuanTZ>(),     &client.get<uiShop>(),
          &client.get<uiJunTuanSalary>(), &client.get<uiJunTuanSkills>(), &client.get<uiJunTuanList>()};
}

}  // namespace tripod
