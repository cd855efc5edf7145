/*
 * Gives the veteran a known handful of items, then uses, opens and sells them row by row. The
 * items are changed in the realm, so the client restarts and logs in before it shows the bag. At
 * the end another login must yield the same items and currencies as the client had counted.
 */
#include <fmt/core.h>

#include "journeys/journey.h"
#include "model/role.h"
#include "model/role_items.h"
#include "support/popups.h"

namespace tripod {
namespace {

/// Taps a button of the bag's row that shows the item.
void tapInRow(Game& game, const std::string& item, const char* button) {
  // The search below takes the row for granted: without this wait a missing name would give
  // names.end() and a tap on a row past the last.
  game.until(item, [&] {
    const auto names = game.findAll("sv_items/lbl_name");
    return std::ranges::any_of(names, [&](const Widget* name) { return name->text() == item; });
  });
  const auto names = game.findAll("sv_items/lbl_name");
  const auto row = std::ranges::find_if(names, [&](const Widget* name) { return name->text() == item; });
  // Indexes in a path count from 1, so a name at position 0 leads to pnl_item[1].
  game.tap(fmt::format("sv_items/pnl_item[{}]/{}", row - names.begin() + 1, button));
}

JOURNEY(TheBagOpensUsesAndSells, Lord::kVeteran) {
  game.login();
  game.realm().editCharacter([](const realm::Character& me) {
    // Earlier stock is zeroed first, so that it cannot alter the amounts checked at the end.
    for (const realm::Record& stack : me.items().children()) stack.set("amount", 0);
    for (const auto& [id, amount] : {std::pair{135, 1}, {101, 2}, {152, 10}, {107, 1}, {1, 3}}) {
      me.add(ObjectType::kItem, id, amount);
    }
  });
  game.restart();
  game.login();
  game.tap("sv_buttons_2/btn_6");
  game.until("storage");

  tapInRow(game, "新手礼包", "btn_use");
  closeRewards(game);
  // This chest is asked for twice: the first tap only raises item_buy, and after the purchase the
  // second one opens it.
  tapInRow(game, "青铜宝箱", "btn_use");
  awaitPopup(game, "item_buy");
  game.tap("item_buy/btn_ok");
  game.wait(0.5);
  tapInRow(game, "青铜宝箱", "btn_use");
  closeRewards(game);
  tapInRow(game, "白银福袋", "btn_use_10");
  awaitPopup(game, "items_list");
  game.tap("items_list/btn_close");
  game.wait(0.5);
  tapInRow(game, "鸡腿", "btn_use");
  EXPECT_EQ(awaitMessage(game), "道具使用成功，获得： 体力x10");
  tapInRow(game, "铜钱串", "btn_use");
  awaitPopup(game, "item_sell");
  game.tap("item_sell/btn_ok");
  closeRewards(game);

  const RoleItems& items = game.player().items;
  EXPECT_EQ(items.getItemAmountById(135) + items.getItemAmountById(152) + items.getItemAmountById(107), 0);
  EXPECT_EQ(items.getItemAmountById(101), 1);
  // Fetches the player anew at each call, so the second reading takes nothing from before the
  // relogin.
  const auto state = [&] {
    const Player& me = game.player();
    return Json{{"items", me.items.toJson()},
                {"gold", me.role.gold},
                {"stone", me.role.stone},
                {"stamina", me.role.action_point}}
        .dump();
  };
  const std::string left = state();
  game.relogin("storage");
  EXPECT_EQ(state(), left);
}

}  // namespace
}  // namespace tripod
