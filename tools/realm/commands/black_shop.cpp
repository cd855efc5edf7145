/*
 * Sells the black shop's rows for ingots while its event is open. Each purchase leaves a child
 * record under the day's `bought` record, and these children both block a second purchase and make
 * up the list that `getBuy` returns.
 */
#include "data/shop_rows.h"
#include "model/calendar.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr auto kEvent = "activity_black_shop";

/// Today's purchases, by stock row id.
Record purchasesOf(const Character& character) {
  return character.today("black_shop").child("bought");
}

void getBuy(Call& call) {
  Json list = Json::list();
  for (const Record& purchase : purchasesOf(call.me()).children()) list.push({{"id", purchase.json()["id"]}});
  call.reply("list", numbersAsText(list));
}

/// A row is sold on its weekday, once a day.
void shop(Call& call) {
  call.openEvent(kEvent);
  const int id = call.number("id");
  const BlackShopRow& row = found(call.tables().BasicBlackShop.find(id));
  require(row.weeks == calendarOf(call.now()).weekday, Error::kNotFound);
  const Record purchase = purchasesOf(call.me()).child(id);
  require(!purchase.exists(), Error::kAlreadyBought);
  call.charge({.stone = row.sell});
  call.grant(row.type, row.item_id, row.number);
  // Writing the id is what makes the record exist. It comes last, so a purchase refused for lack
  // of ingots leaves the row open.
  purchase.set("id", id);
}

}  // namespace

void addBlackShopCommands(Commands& commands) {
  commands.add("black_shop.get_buy", getBuy);
  commands.add("black_shop.shop", shop);
}

}  // namespace tripod::realm
