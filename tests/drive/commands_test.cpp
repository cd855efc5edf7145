/*
 * Runs text commands against a game with open windows and checks the errors they give and the
 * widget paths they report.
 */
#include "drive/commands.h"

#include "shell/message_box.h"
#include "shell/reward_popups.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(DriverCommands, SayWhyTheyFail) {
  Game game;
  game.get<GetItem>().show({displayCurrency(Currency::kGold, "5")});
  // The box opens over the reward popup, so the second btn_close is covered and a tap on it is
  // refused, while the plain name reaches the button of the box.
  game.get<MessageBox>().showText({.text = "提示"});
  game.wait(0.3);

  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},         {"wait soon", "no number"},    {"touch 1", "missing"},
      {"tap btn_none", "not visible"}, {"open nowhere", "no window"}, {"tap btn_close[2]", "would go to"},
      {"wait\t1e300", "to a day"},
  };
  for (const auto& [line, error] : cases) {
    EXPECT_THAT(runCommand(game, line)["error"].toText(), testing::HasSubstr(error)) << line;
  }
  EXPECT_EQ(runCommand(game, "tap btn_close").dump(), R"({"ok":true})");
  EXPECT_FALSE(game.isVisible("messagebox"));
}

TEST(DriverCommands, EveryPathOfTheTreeLeadsBackToItsWidget) {
  Game game;
  DisplayItems items;
  // With different amounts, a path that leads to the wrong sibling shows the wrong text.
  for (int amount = 1; amount <= 9; ++amount)
    items.push_back(displayCurrency(Currency::kStone, std::to_string(amount)));
  game.get<ItemsListWnd>().show(items);
  game.wait(0.3);
  EXPECT_EQ(game.text("sv_items/lbl_amount[2]"), "2");

  const Json tree = runCommand(game, "tree");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(tree["widgets"].items().empty());
  for (const Json& widget : tree["widgets"].items()) {
    EXPECT_EQ(game.text(widget["path"].toText()), widget["text"].toText()) << widget.dump();
  }
}

}  // namespace
}  // namespace tripod
