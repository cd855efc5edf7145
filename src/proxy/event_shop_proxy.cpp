/*
 * Serves the black market, the hero offers and the stone exchange. Black-market purchases are
 * stored in the model, while hero offers are only passed on: fetching and refreshing both end in
 * `takeOffers`, which hands the list to the caller. Each purchase or exchange announces an event
 * of its own.
 */
#include "proxy/event_shop_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_reward.h"
#include "model/role_time_limit_reward.h"

namespace tripod {

void QunyinOffer::fields(Fields& f) {
  f("id", id)("type", type)("item_id", item_id)("number", number)("sell", sell)("stamp", stamp)("refresh_stamp",
                                                                                                refresh_stamp);
}

bool EventShopProxy::getBlackShopPurchases(std::function<void()> done) {
  const auto take = [this, done = std::move(done)](const Reply& reply) {
    // Replaces the stored list before `done` runs, so the callback can read the new purchases from
    // the model.
    player().time_limit_reward.buy_list = readRecord<std::vector<BlackShopPurchase>>(reply["list"]);
    done();
  };
  return doCall("black_shop.get_buy", {}, take, {.overlay = Overlay::kHint});
}

void EventShopProxy::buyBlackShop(int id) {
  doCall("black_shop.shop", {{"id", id}}, [this](const Reply& reply) {
    notify(BlackShopBought{});
    showGainsSideBySide(reply);
  });
}

bool EventShopProxy::getQunyinOffers(Offers offers) {
  return doCall("qunyin_shop.get_info", {},
                [offers = std::move(offers)](const Reply& reply) { takeOffers(reply, offers); },
                {.overlay = Overlay::kHint});
}

void EventShopProxy::refreshQunyinOffers(Offers offers) {
  doCall("qunyin_shop.refresh", {}, [offers = std::move(offers)](const Reply& reply) { takeOffers(reply, offers); });
}

void EventShopProxy::takeOffers(const Reply& reply, const Offers& offers) {
  offers(readRecord<std::vector<QunyinOffer>>(reply["list"]));
}

void EventShopProxy::buyQunyinOffer(int id) {
  const auto take = [this](const Reply& reply) {
    showGainsSideBySide(reply);
    // Carries the offer's id and its new stamp, so a listener can mark that one offer as bought
    // without fetching the list again.
    notify(QunyinBought{reply["id"].toInt(), reply["stamp"].toInt64()});
  };
  doCall("qunyin_shop.buy", {{"id", id}}, take);
}

void EventShopProxy::exchangeStones(int id) {
  const auto take = [this](const Reply& reply) {
    // Goods and reward status are independent: a reply may bring either, both or neither, and the
    // event goes out in each case.
    if (reply.hasItemsList()) showGains(reply);
    if (reply.retval().has("catalog")) {
      updateRecord(player().reward.getRewardByCatalog(reply["catalog"].toInt()).status, reply["status"]);
    }
    notify(StonesExchanged{});
  };
  doCall("stone.shop", {{"id", id}}, take);
}

}  // namespace tripod
