#include "proxy/items_proxy.h"

#include "model/player.h"
#include "model/role_items.h"

namespace tripod {

void ItemsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().items.init(reply.retval());
}

void ItemsProxy::use_suipian(int id) {
  doCall("items.use_suipian", {{"id", id}}, [this](const Reply& reply) {
    const auto& gained = reply.gains.inc_heros;
    notify(FragmentsUsed{gained.empty() ? nullptr : gained.front()});
  });
}

void ItemsProxy::sell_suipian(int id, Amount amount) {
  doCall("items.sell_suipian", {{"id", id}, {"amount", amount}}, [this](const Reply&) { notify(FragmentsSold{}); },
         {.showGains = GainsPopup::kByCount});
}

}  // namespace tripod
