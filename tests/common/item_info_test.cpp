/*
 * Checks the item popup in its two forms: a preview with only a close button, and a usable item
 * whose button sends a command chosen by the item's type. The tests read the layout through
 * middleX and the outcome through the requests the network recorded.
 */
#include "common/popups/item_info.h"

#include "support/game.h"

namespace tripod {
namespace {

// Goes through world coordinates, so that the result does not depend on the parent the button
// hangs from.
double middleX(const Widget& widget) {
  return widget.toWorld({widget.size().width / 2, widget.size().height / 2}).x;
}

TEST(ccItemInfo, APreviewHasOneCloseButtonInTheMiddle) {
  Game game(Lord::kVeteran);
  game.enterGame();
  std::vector<std::string> calls;
  // An amount of 0 makes this a preview. Closing it runs cancel first and then close, as the
  // recorded calls show.
  game.get<ccItemInfo>().show(
      101, 0, {.cancel = [&] { calls.emplace_back("cancel"); }, .close = [&] { calls.emplace_back("close"); }});
  game.wait(0.5);
  EXPECT_EQ(game.text("item_info/lbl_name"), "青铜宝箱");
  EXPECT_FALSE(game.isVisible("item_info/btn_use"));
  EXPECT_NEAR(middleX(game.find("item_info/btn_close_1")), 320, 1);
  game.get<ccItemInfo>().show(102, 5);  // refused while shown
  EXPECT_EQ(game.text("item_info/lbl_name"), "青铜宝箱");
  game.tap("item_info/btn_close_1");
  game.wait(0.5);
  EXPECT_FALSE(game.get<ccItemInfo>().display());
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "close"}));

  game.get<ccItemInfo>().show(99999, 3);  // no such item
  EXPECT_FALSE(game.get<ccItemInfo>().display());
}

TEST(ccItemInfo, TheUseButtonSendsByTheItemsType) {
  Game game(Lord::kVeteran);
  game.enterGame();
  // A locked box is opened without a look at its keys; loot has nothing to send.
  for (const auto& [id, command] : std::vector<std::pair<int, std::string>>{
           {101, "items.open_hezi"}, {107, "items.use_danyao"}, {135, "items.open_libao"}, {1, ""}}) {
    SCOPED_TRACE(id);
    // Loot has no command, so the request count must be the same after the tap as it was here.
    const std::size_t before = game.network().requests().size();
    if (!command.empty()) game.network().answer(command, {{"id", id}});
    game.get<ccItemInfo>().show(id, 2);
    game.wait(0.5);
    // With the use button beside it, the close button stands at 220 instead of the middle, 320.
    EXPECT_NEAR(middleX(game.find("item_info/btn_close_1")), 220, 1);
    game.tap("item_info/btn_use");
    game.wait(0.5);
    EXPECT_FALSE(game.get<ccItemInfo>().display());
    if (command.empty()) {
      EXPECT_EQ(game.network().requests().size(), before);
      continue;
    }
    const Json body = game.network().lastBody(command);
    EXPECT_EQ(body["id"].toInt(), id);
    if (command == "items.open_hezi") {
      EXPECT_EQ(body["type"].toInt(), 1);
    }
  }
}

}  // namespace
}  // namespace tripod
