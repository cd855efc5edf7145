#include "data/item_rows.h"
#include "data/shop_rows.h"
#include "model/activity_config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// The exchange goes on for the whole show period, after the event itself has closed too.
void shop(Call& call) {
  const std::shared_ptr<Player> player = call.me().configuredPlayer();
  require(checkActivityShow(*player, getActivityConfig(*player, "activity_stone_shop")), Error::kEventClosed);
  const StoneShopRow& row = found(call.tables().BasicStoneShop.find(call.number("id")));
  call.charge({.items = {{kEventStone, row.req_number}}});
  call.grant(row.change);
}

}  // namespace

void addStoneCommands(Commands& commands) {
  commands.add("stone.shop", shop);
}

}  // namespace tripod::realm
