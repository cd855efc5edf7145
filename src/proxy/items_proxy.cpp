/*
 * Sends the bag requests and passes what each reply gained on to the screens as a message. Apart
 * from the first load, the handlers do not touch the item list themselves; taking a pill writes
 * the role's stamina and orders. Most replies without a record end silently, with no message.
 */
#include "proxy/items_proxy.h"

#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"

namespace tripod {

void ItemsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().items.init(reply.retval());
}

bool ItemsProxy::open_hezi(int id, BoxCount count) {
  return doCall("items.open_hezi", {{"id", id}, {"type", static_cast<int>(count)}}, [this](const Reply& reply) {
    if (!reply.retval().isRecord()) return;
    notify(BoxesOpened{reply.gains.items_list});
  });
}

bool ItemsProxy::use_danyao(int id) {
  return doCall("items.use_danyao", {{"id", id}}, [this](const Reply& reply) {
    if (!reply.retval().isRecord()) return;
    Role& role = player().role;
    // Each of the three values is written only when the reply carries it, so a pill that affects
    // stamina alone leaves the orders and their stamp untouched.
    if (const auto stamina = reply["action_point"].optInt()) role.action_point = *stamina;
    if (const auto orders = reply["order"].optInt()) role.order = *orders;
    if (const auto stamp = reply["order_stamp"].optInt64()) role.order_stamp = *stamp;
    notify(PillTaken{reply.gains.add_str});
  });
}

bool ItemsProxy::open_libao(int id) {
  return doCall("items.open_libao", {{"id", id}}, [this](const Reply& reply) {
    if (!reply.retval().isRecord()) return;
    notify(PackOpened{reply.gains.items_list});
  });
}

bool ItemsProxy::sell(int id, Amount amount) {
  return doCall("items.sell", {{"id", id}, {"amount", amount}}, [this](const Reply& reply) {
    // A sale is announced even without a list of gains; none then differs from an empty list.
    notify(ItemsSold{reply.hasItemsList() ? std::optional(reply.gains.items_list) : std::nullopt});
  });
}

void ItemsProxy::use_suipian(int id) {
  doCall("items.use_suipian", {{"id", id}}, [this](const Reply& reply) {
    if (!reply.retval().isRecord()) return;
    const auto& gained = reply.gains.inc_heros;
    // Just the first hero gained is announced.
    notify(FragmentsUsed{gained.empty() ? nullptr : gained.front()});
  });
}

void ItemsProxy::sell_suipian(int id, Amount amount) {
  doCall("items.sell_suipian", {{"id", id}, {"amount", amount}}, [this](const Reply& reply) {
    if (!reply.retval().isRecord()) return;
    notify(FragmentsSold{reply.gains.items_list});
  });
}

}  // namespace tripod
