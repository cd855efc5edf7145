/*
 * Sends the soldier requests and writes what the replies bring into the player model before
 * announcing it, so that listeners read the new state.
 */
#include "proxy/soldier_proxy.h"

#include "model/player.h"
#include "model/role.h"
#include "model/role_soldier.h"

namespace tripod {

void SoldierProxy::hire(int id) {
  callForRecord("soldier.hire", {{"id", id}}, [this](const Reply& reply) {
    Role& role = player().role;
    // Both stamps keep their present values when the reply has none to give.
    role.soldier_stamp = reply["soldier_stamp"].toInt64(role.soldier_stamp);
    role.soldier_vip_stamp = reply["soldier_vip_stamp"].toInt64(role.soldier_vip_stamp);
    // Counted here, once for each hire reply handled, and not read from the reply.
    ++role.soldier_times;
    notify(SoldiersHired{});
    announce("army_hire_success");
  });
}

void SoldierProxy::openVipStamp() {
  doCall("soldier.openVipStamp", {}, [this](const Reply&) {
    player().role.soldier_vip_stamp_open = 1;
    notify(VipQueueOpened{});
  });
}

void SoldierProxy::accelerate() {
  doCall("soldier.accelerate", {}, [this](const Reply& reply) {
    player().role.soldier_stamp = reply["soldier_stamp"].toInt64(player().role.soldier_stamp);
    notify(HiringAccelerated{});
  });
}

void SoldierProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().soldier.init(reply.retval());
}

}  // namespace tripod
