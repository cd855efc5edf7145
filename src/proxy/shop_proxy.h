#pragma once

#include "model/recruitment.h"
#include "proxy/proxy.h"
#include "shell/params/shop_params.h"

namespace tripod {

struct ItemBought {
  static constexpr auto kMethod = "buy";
};

struct HeroRecruited {
  static constexpr auto kMethod = "twisted";
  Recruitment data;
};

struct VipGiftBought {
  static constexpr auto kMethod = "buy_vip_gift";
};

struct OneTimePackBought {
  static constexpr auto kMethod = "item_buy_one";
};

struct ActionPointBought {
  static constexpr auto kMethod = "buy_ap";
};

struct HayBought {
  static constexpr auto kMethod = "buy_hay";
};

struct OrderBought {
  static constexpr auto kMethod = "buy_order";
};

/// The requests of the shop: goods, packs, recruitment, and the purchases of stamina, provisions and orders.
class ShopProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// The way into the shop: its reply opens the shop at that tab, wherever the player is by then.
  void getInfo(ShopTab catalog);
  void buy(int id, Amount amount);
  void free_twisted(int type) { recruit("twisted_egg.free_twisted", type); }
  void twisted(int type) { recruit("twisted_egg.twisted", type); }
  void buy_vip_gift(int id);
  void buy_one(int id);
  void buy_ap();
  void buy_hay();
  void buy_order();

 private:
  void recruit(std::string command, int type);
  /// Sends a purchase whose reply carries the new value of one field of the role.
  template <typename Bought, typename Value>
  void purchase(std::string command, Json data, const char* field, Value& value);
};

}  // namespace tripod
