#include "proxy/shop_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/quest_proxy.h"
#include "shell/window_names.h"

namespace tripod {

template <typename Bought, typename Value>
// NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved on, which the check cannot see in a template.
void ShopProxy::purchase(std::string command, Json data, const char* field, Value& value) {
  doCall(std::move(command), std::move(data), [this, field, &value](const Reply& reply) {
    if (!reply.hasRetval()) return;
    updateRecord(value, reply[field]);
    notify(Bought{});
  });
}

void ShopProxy::getInfo(ShopTab catalog) {
  doCall("shop.getInfo", {}, [this, catalog](const Reply& reply) {
    const FreeDraws data{{reply["stamp1"].toInt64(), reply["stamp2"].toInt64(), reply["stamp3"].toInt64()},
                         reply["times1"].toInt()};
    windows().replaceWindow(kShopWindow, ShopParams{data, catalog});
  });
}

void ShopProxy::buy(int id, Amount amount) {
  doCall("shop.buy", {{"id", id}, {"amount", amount}}, [this](const Reply&) { notify(ItemBought{}); });
}

void ShopProxy::recruit(std::string command, int type) {
  doCall(std::move(command), {{"type", type}}, [this, type](const Reply& reply) {
    if (!reply.hasRetval()) return;
    Role& role = player().role;
    ++role.hero_times;
    updateRecord(role.twisted_hero_times, reply["twisted_hero_times"]);
    updateRecord(role.first_twisted_egg, reply["first_twisted_egg"]);
    get<QuestProxy>().update_daily(DailyQuest::kRecruiting, 1);

    HeroRecruited recruited{{.gains = reply.gains}};
    updateRecord(recruited.data, reply.retval());
    // The result prices the next recruit by its kind, and a kind the shop has no offer for would price it by none
    // and send it as that kind: such a reply is taken for the kind asked for.
    if (recruited.data.type < 1 || recruited.data.type > kRecruitOffers) recruited.data.type = type;
    notify(recruited);
  });
}

void ShopProxy::buy_vip_gift(int id) {
  purchase<VipGiftBought>("shop.buy_vip_gift", {{"id", id}}, "vip_gift", player().role.vip_gift);
}

void ShopProxy::buy_one(int id) {
  purchase<OneTimePackBought>("shop.buy_one", {{"id", id}}, "item_buy_one", player().role.item_buy_one);
}

void ShopProxy::buy_ap() {
  purchase<ActionPointBought>("shop.buy_ap", {}, "buy_ap", player().role.buy_ap);
}

void ShopProxy::buy_hay() {
  purchase<HayBought>("shop.buy_hay", {}, "buy_hay", player().role.buy_hay);
}

void ShopProxy::buy_order() {
  purchase<OrderBought>("shop.buy_order", {}, "buy_order", player().role.buy_order);
}

}  // namespace tripod
