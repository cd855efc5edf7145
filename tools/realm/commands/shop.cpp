/*
 * Sells items, one-time packs and refills of action points, hay and orders. The buying commands
 * differ in which sale category they admit, then share one path that charges the price and grants
 * the item. Packs pass through a flag on the role that bars a second purchase, while refills are
 * counted against a limit that depends on the VIP level.
 */
#include <algorithm>

#include "data/item_rows.h"
#include "data/shop_rows.h"
#include "model/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr auto kSpecialOffers = "activity_shop_tegong";

/// The free draws are counted in twisted_egg.cpp.
void getInfo(Call& call) {
  for (const char* stamp : {"stamp1", "stamp2", "stamp3"}) {
    call.reply(stamp, std::to_string(call.me().state("shop")[stamp]));
  }
  call.reply("times1", std::to_string(call.me().today("shop")["times1"]));
}

const ItemRow& itemAskedFor(const Call& call) {
  return found(call.tables().BasicItems.find(call.number("id")), Error::kItemNotForSale);
}

void sell(Call& call, const ItemRow& item, Amount amount) {
  // A price in ingots takes precedence over one in gold: 3 items with price_stone 5 and price_gold
  // 100 cost 15 ingots and no gold.
  call.charge(item.price_stone > 0 ? Cost{.stone = item.price_stone * amount} : Cost{.gold = item.price_gold * amount});
  call.grant(ObjectType::kItem, item.id, amount);
}

void sellOnce(Call& call, const ItemRow& pack, const char* flags) {
  // The flag is kept by use_id, not by item id, so packs that share a use_id within the same field
  // exclude one another.
  require(!call.role().flags(flags).isSet(pack.use_id), Error::kAlreadyBought);
  call.role().setFlag(flags, pack.use_id);
  sell(call, pack, 1);
  call.replyFields(call.role(), {flags});
}

void buy(Call& call) {
  const ItemRow& item = itemAskedFor(call);
  require(item.sell == SaleCategory::kShop, Error::kItemNotForSale);
  sell(call, item, call.number("amount", 1));
}

void buyVipGift(Call& call) {
  const ItemRow& pack = itemAskedFor(call);
  require(pack.sell == SaleCategory::kVipPack, Error::kItemNotForSale);
  // Here use_id is also the VIP level required: a pack with use_id 3 needs level 3 and sets flag
  // 3.
  require(call.me().vip() >= pack.use_id, Error::kVipTooLow);
  sellOnce(call, pack, "vip_gift");
}

bool isSpecialOffer(const Call& call, int id) {
  // The test for an open event comes first, so that a closed one yields false and buyOne answers
  // that the item is not for sale.
  return call.isEventOpen(kSpecialOffers) && std::ranges::count(call.openEvent(kSpecialOffers).toInts(), id) > 0;
}

void buyOne(Call& call) {
  const ItemRow& pack = itemAskedFor(call);
  require(pack.sell == SaleCategory::kOneTimeOffer || isSpecialOffer(call, pack.id), Error::kItemNotForSale);
  sellOnce(call, pack, "item_buy_one");
}

void recover(Call& call, const Resource& resource, const char* purchases) {
  // Action points, hay and orders take the same limit, price and amount, but each is counted in
  // its own field, so buying one does not use up the purchases of another.
  call.role().countUse(purchases, call.tables().BasicVip[call.me().vip()].buy_action_point);
  call.charge({.stone = call.config().recover_ap.price});
  call.restore(resource, call.config().recover_ap.amount);
  call.replyFields(call.role(), {purchases});
}

}  // namespace

void addShopCommands(Commands& commands) {
  commands.add("shop.getInfo", getInfo);
  commands.add("shop.buy", buy);
  commands.add("shop.buy_vip_gift", buyVipGift);
  commands.add("shop.buy_one", buyOne);
  commands.add("shop.buy_ap", [](Call& call) { recover(call, kActionPoint, "buy_ap"); });
  commands.add("shop.buy_hay", [](Call& call) { recover(call, kHay, "buy_hay"); });
  commands.add("shop.buy_order", [](Call& call) { recover(call, kOrder, "buy_order"); });
}

}  // namespace tripod::realm
