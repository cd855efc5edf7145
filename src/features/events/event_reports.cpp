/*
 * Connects three reply signals to popups for as long as the service lives. The constructor makes
 * the connections, so nothing is reported until the service has first been fetched, and none of
 * the handlers asks whether an event page is open.
 */
#include "features/events/event_reports.h"

#include "base/clock.h"
#include "common/popups/level_up.h"
#include "features/events/super_hero_page.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/activity_proxy.h"
#include "proxy/xunxiang_proxy.h"
#include "shell/reward_popups.h"

namespace tripod {

EventReports::EventReports(Client& client) : Service(client) {
  signals().connect<Drilled>(lifetime(), [this](const Drilled& drilled) {
    // An empty level means that the drill raised none, and then nothing shows.
    if (drilled.up_level) get<ccLevelUp>().show(*drilled.up_level);
  });
  signals().connect<Offered>(lifetime(), [this](const Offered& offered) {
    if (offered.up_level) get<ccLevelUp>().show(*offered.up_level);
  });
  signals().connect<Summoned>(lifetime(), [this](const Summoned& summoned) {
    get<GetItem>().show(summoned.items_list, summonLine(tables(), random(), this->client().clock().now(),
                                                        player().role.call_hero_all, summoned));
  });
}

}  // namespace tripod
