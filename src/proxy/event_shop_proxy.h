#pragma once

#include <vector>

#include "proxy/proxy.h"

namespace tripod {

class Fields;

/// One of the six offers of the hero offer shop.
struct QunyinOffer {
  int id = 0;
  /// 1 for a hero, anything else for fragments.
  int type = 0;
  /// A hero type, or an item.
  int item_id = 0;
  Amount number = 0;
  /// The price in ingots.
  Amount sell = 0;
  /// Above 0 once bought.
  Seconds stamp = 0;
  Seconds refresh_stamp = 0;

  bool isHero() const { return type == 1; }
  void fields(Fields& f);
};

/// A black-market purchase has been made; the purchases are to be fetched anew.
struct BlackShopBought {
  static constexpr auto kMethod = "black_shop_buy";
};

struct QunyinBought {
  static constexpr auto kMethod = "qunyin_buy";
  int id = 0;
  Seconds stamp = 0;
};

struct StonesExchanged {
  static constexpr auto kMethod = "stone_shop";
};

/// The requests of the three event shops. The goods of a purchase are shown wherever the player is by then.
class EventShopProxy final : public PROXY {
 public:
  using Offers = std::function<void(const std::vector<QunyinOffer>& offers)>;
  using PROXY::PROXY;

  /// Fetches today's black-market purchases into the model. False when another call is pending.
  bool getBlackShopPurchases(std::function<void()> done);
  /// Buys a black-market stock row.
  void buyBlackShop(int id);

  /// Fetches the hero offers. False when another call is pending.
  bool getQunyinOffers(Offers offers);
  void refreshQunyinOffers(Offers offers);
  void buyQunyinOffer(int id);

  /// Exchanges event stones for the stone shop's row of that position, from 1.
  void exchangeStones(int id);

 private:
  static void takeOffers(const Reply& reply, const Offers& offers);
};

}  // namespace tripod
