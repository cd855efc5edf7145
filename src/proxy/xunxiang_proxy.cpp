/*
 * Sends the two requests of the incense event, stores the progress that comes back, and shows and
 * announces what was won.
 */
#include "proxy/xunxiang_proxy.h"

#include <fmt/core.h>

#include "data/fields.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "proxy/outcomes.h"

namespace tripod {

void XunXiangProxy::go(int index) {
  callForRecord("xunxiang.go", {{"index", index}}, [this](const Reply& reply) {
    // A reply without the progress ends here: nothing is stored, shown or announced.
    if (!reply.retval().has("xunxiang")) return;
    updateRecord(player().role.xunxiang, reply["xunxiang"]);
    Offered outcome{.items_list = reply.gains.items_list};
    if (reply.retval().has("add_exp")) {
      // A negative amount counts as 0, so -5 adds nothing to the lord. The field is still set
      // then, so 0 experience is told and the gains are not shown.
      outcome.add_exp = std::max<Amount>(0, reply["add_exp"].toInt64());
      if (const auto lord = player().heros.getPlayer()) lord->addExp(*outcome.add_exp);
    }
    outcome.up_level = takeLevelUp(player(), reply["up_level"]);
    // Experience is told in place of the gains.
    if (outcome.add_exp) {
      tell(fmt::format("获得玩家经验{}", *outcome.add_exp));
    } else {
      showGains(reply);
    }
    notify(outcome);
  });
}

void XunXiangProxy::get_reward() {
  callForRecord("xunxiang.get_reward", {}, [this](const Reply& reply) {
    if (!reply.retval().has("xunxiang")) return;
    updateRecord(player().role.xunxiang, reply["xunxiang"]);
    showGains(reply);
    notify(Offered{.items_list = reply.gains.items_list});
  });
}

}  // namespace tripod
