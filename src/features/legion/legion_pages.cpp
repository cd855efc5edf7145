#include "features/legion/legion_pages.h"

#include "features/legion/legion_list_page.h"
#include "features/legion/legion_main_page.h"
#include "shell/client.h"

namespace tripod {

std::vector<Page*> legionPages(Client& client, bool member) {
  if (!member) return {&client.get<LegionListPage>()};
  return {&client.get<LegionMainPage>(), &client.get<LegionListPage>()};
}

}  // namespace tripod
