#include "proxy/xunxiang_proxy.h"

#include "data/fields.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "proxy/outcomes.h"

namespace tripod {

void XunXiangProxy::go(int index, std::function<void(const Offered&)> offered) {
  callForRecord("xunxiang.go", {{"index", index}}, [this, offered = std::move(offered)](const Reply& reply) {
    if (!reply.retval().has("xunxiang")) return;
    updateRecord(player().role.xunxiang, reply["xunxiang"]);
    Offered outcome{.items_list = reply.gains.items_list};
    if (reply.retval().has("add_exp")) {
      outcome.add_exp = std::max<Amount>(0, reply["add_exp"].toInt64());
      if (const auto lord = player().heros.getPlayer()) lord->addExp(*outcome.add_exp);
    }
    outcome.up_level = takeLevelUp(player(), reply["up_level"]);
    offered(outcome);
  });
}

void XunXiangProxy::get_reward(std::function<void(const Offered&)> claimed) {
  callForRecord("xunxiang.get_reward", {}, [this, claimed = std::move(claimed)](const Reply& reply) {
    if (!reply.retval().has("xunxiang")) return;
    updateRecord(player().role.xunxiang, reply["xunxiang"]);
    claimed({.items_list = reply.gains.items_list});
  });
}

}  // namespace tripod
