/*
 * Drives the message box, the loading cover, the reward popups and the sound switches through a
 * running client. The tests open a popup directly through its service, wait for it to settle, and
 * then look up widgets by path, tap them or measure their boxes. Geometry is checked in two ways:
 * through `worldBox` for the message box, and through `boxesOf`, which reads the driver's widget
 * tree, for the rewards. A `Game` fails its test on a reported error unless `expectReports` was
 * called first.
 */
#include <fmt/core.h>

#include <map>
#include <optional>
#include <tuple>

#include "engine/audio.h"
#include "engine/stage.h"
#include "shell/loading.h"
#include "shell/message_box.h"
#include "shell/reward_popups.h"
#include "shell/sound_switches.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(MessageBox, AnswersOnceHoweverOftenItIsTapped) {
  Game game;
  auto& box = game.get<MessageBox>();
  std::vector<Answer> answers;
  // Opens the next message from within the answer, so the box must already be free for a new one
  // when it calls back.
  const auto note = [&](Answer answer) {
    answers.push_back(answer);
    box.showText({.text = "再问"});
  };
  ASSERT_TRUE(box.showText({.text = "买？", .callback = note}));
  // While a message is open another is turned away and not queued: the text read at the end is the
  // one from the callback.
  EXPECT_FALSE(box.showText({.text = "丢弃"}));
  game.wait(0.3);

  // The points are taken before the first touch, because that touch replaces the question with a
  // message that has no OK button. The later touches then land where the old buttons were and must
  // not produce a second answer.
  const Vec2 ok = game.find("btn_ok").worldBox().center();
  const Vec2 cancel = game.find("btn_cancel").worldBox().center();
  for (const Vec2 point : {ok, cancel, ok}) game.touch(point);
  game.wait(0.5);

  EXPECT_THAT(answers, testing::ElementsAre(Answer::kOk));
  // The second message has no callback and therefore shows no OK button.
  EXPECT_FALSE(game.isVisible("btn_ok"));
  EXPECT_EQ(game.closeMessage(), "再问");
}

TEST(MessageBox, AnUnmetConditionLeavesOnlyTheWaysOut) {
  Game game;
  game.get<MessageBox>().showText({.text = "开启？", .condition = "需要VIP3"});
  game.wait(0.3);
  EXPECT_EQ(game.text("lbl_condition"), "需要VIP3");
  // The condition replaces the choice: OK cannot be tapped, and Cancel still closes the box.
  EXPECT_FALSE(game.canTap("btn_ok"));
  EXPECT_TRUE(game.canTap("btn_cancel"));
}

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += line;
  return text;
}

// The frame grows with its text, which stays between the title and the buttons; the buttons keep their size.
TEST(MessageBox, IsAsTallAsItsText) {
  Game game;
  auto& box = game.get<MessageBox>();
  const std::string line = "主公，您的银两不足，是否前往充值？";
  std::map<std::string, double> heights;
  // The element type is written out because nested braces alone give the loop nothing to deduce it
  // from.
  for (const auto& [name, message] : std::initializer_list<std::pair<std::string, Message>>{
           {"one line", {.text = line}},
           {"three lines", {.text = repeated(line, 3), .callback = [](Answer) {}}},
           {"condition", {.text = repeated(line, 2), .condition = "需要VIP3"}},
           {"long", {.text = repeated(line, 10)}}}) {
    // The box refuses a message while another is open, so each round has to close its own before
    // the next begins.
    ASSERT_TRUE(box.showText(message)) << name;
    game.wait(0.5);
    const Rect frame = game.find("messagebox/pnl_frame").worldBox();
    const Rect text = game.find("messagebox/lbl_msg").worldBox();
    const Rect title = game.find("messagebox/img_title_plate").worldBox();
    heights[name] = frame.height;
    // The lower left and upper right corners lie in the frame, and with them the whole text.
    EXPECT_TRUE(frame.contains(text.origin()) && frame.contains({text.x + text.width, text.top()})) << name;
    // World coordinates grow upwards: the top of the text may at most touch the lower edge of the
    // title.
    EXPECT_LE(text.top(), title.y) << name;
    for (const char* below : {"btn_ok", "btn_close_1", "lbl_condition"}) {
      const std::string path = std::string("messagebox/") + below;
      // Which of the three are shown depends on the message, so only the visible ones are
      // measured.
      if (!game.isVisible(path)) continue;
      const Rect box = game.find(path).worldBox();
      EXPECT_GE(text.y, box.top()) << name << " " << below;
      // The names of the buttons begin with b. The label is exempt, since only something to tap
      // needs a side of at least 44.
      if (below[0] == 'b') {
        EXPECT_GE(std::min(box.width, box.height), 44) << name << " " << below;
      }
    }
    // A question or a condition has a Cancel button, while a plain message is closed with
    // `btn_close_1`.
    game.tap(message.callback || !message.condition.empty() ? "messagebox/btn_cancel" : "messagebox/btn_close_1");
    game.wait(0.5);
  }
  EXPECT_LT(heights["one line"], 300);
  EXPECT_LT(heights["one line"], heights["three lines"]);
  EXPECT_LT(heights["three lines"], heights["long"]);
}

TEST(Popups, OneWithABrokenLayoutIsReportedAndBlocksNothing) {
  struct Broken : Popup {
    // The layout file does not exist, so opening fails while the widgets are being loaded.
    explicit Broken(Client& client) : Popup(client, "brisko/missing_ui.json") {}
    using Popup::open;
  };
  Game game;
  // Without this the destructor of `Game` would fail the test for the very report it is looking
  // for.
  game.expectReports();
  EXPECT_FALSE(game.get<Broken>().open());
  // The failed popup must leave no widget behind that would cover the screen.
  EXPECT_FALSE(game.isVisible("popup"));
  EXPECT_THAT(game.log().reports(), testing::Contains(testing::HasSubstr("missing_ui.json")));
}

TEST(Loading, BlocksEverythingButTheQuitDialog) {
  Game game;
  // Opened first, so that there is a button underneath for the cover to block.
  game.get<MessageBox>().showText({.text = "提示"});
  game.get<Loading>().show();
  const std::string hint = game.text("lbl_desc");
  // Showing the cover again while it is up must not change the hint the player is reading.
  game.get<Loading>().show();
  game.wait(0.3);
  EXPECT_EQ(game.text("lbl_desc"), hint);
  EXPECT_FALSE(game.canTap("messagebox/btn_close"));

  // Going back brings up the quit dialog above the cover, where its button still responds.
  game.back();
  game.tap("btn_quit");
  EXPECT_TRUE(game.hasQuit());
}

TEST(RewardPopups, CentreTheirPanelsAndShortenSilverOnce) {
  Game game;
  // The amounts arrive as text. Silver of 25000 is shortened to 2.5万, where 万 is ten thousand; the
  // same amount of stone stays as it is, and a text already shortened passes through unchanged.
  showRewards(game.client(), {displayCurrency(Currency::kGold, "25000"), displayCurrency(Currency::kStone, "25000"),
                              displayCurrency(Currency::kGold, "2.5万")});
  game.wait(0.3);
  // The position of the first of three panels; a row that was not centred for three would start
  // elsewhere.
  EXPECT_EQ(game.find("pnl_item_1").position().x, 129);
  EXPECT_EQ(game.text("pnl_item_1/lbl_amount"), "2.5万");
  EXPECT_EQ(game.text("pnl_item_2/lbl_amount"), "25000");
  EXPECT_EQ(game.text("pnl_item_3/lbl_amount"), "2.5万");
  EXPECT_FALSE(game.isVisible("pnl_item_4"));
  game.tap("btn_close_1");
}

// A rectangle as the driver's tree gives it. Here `y` is the top edge and grows downwards, unlike
// in the world boxes used above.
struct Box {
  double x, y, width, height;

  static Box of(const Json& rect) {
    // The rectangle must have at least four numbers, in the order x, y, width, height; the
    // indexing does not check.
    const std::vector<double> r = rect.toNumbers();
    return {r[0], r[1], r[2], r[3]};
  }
  bool holds(const Box& inner) const {
    // Shared edges count as inside, so a box holds itself.
    return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width && inner.y + inner.height <= y + height;
  }
  bool overlaps(const Box& other) const {
    // The comparisons are strict, so boxes that only touch do not overlap: with x from 0 to 10 and
    // from 10 to 20, 10 < 10 fails.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  /// What of `other` lies within this one.
  Box cut(const Box& other) const {
    // The far edges are cut in the same way as the near ones. A list from y 100 to 300 and a row
    // from 280 to 330 give top 280 and height 300 - 280 = 20. Boxes lying apart give a negative
    // width or height.
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
  }
};

/// The drawn boxes of the popup's widgets, by path, from the driver's tree: a row that the list has scrolled partly
/// away is drawn only within the list.
std::map<std::string, Box> boxesOf(const Game& game, const std::string& popup) {
  std::map<std::string, Box> boxes;
  // Set once the list itself has been met, so the cutting relies on the tree naming a list before
  // its rows.
  std::optional<Box> list;
  const Json tree = game.tree();
  for (const Json& widget : tree["widgets"].items()) {
    const std::string whole = widget["path"].toText();
    // The closing slash leaves out the popup's root and other popups whose names merely begin the
    // same way.
    if (!whole.starts_with("popup/" + popup + "/")) continue;
    // Only the leading `popup/` is removed, so a key reads like `items_list/pnl_frame/sv_items`.
    const std::string path = whole.substr(std::string_view("popup/").size());
    const Box box = Box::of(widget["rect"]);
    // The slash after `sv_items` keeps the list's own box whole and cuts only what lies inside it.
    boxes[path] = list && path.starts_with(popup + "/pnl_frame/sv_items/") ? list->cut(box) : box;
    if (path.ends_with("/sv_items")) list = box;
  }
  return boxes;
}

// However many the gains, each is shown in order on the popup's frame.
TEST(RewardPopups, ShowEveryGainOnTheFrameHoweverManyTheyAre) {
  // Up to four gains fit the panels of `get_item`, and from five on the scrolling list takes over.
  // Zero is included because the popup opens even then.
  const struct {
    int count;
    std::string popup;
  } cases[] = {{0, "get_item"},   {1, "get_item"},   {2, "get_item"},   {3, "get_item"},  {4, "get_item"},
               {5, "items_list"}, {6, "items_list"}, {7, "items_list"}, {8, "items_list"}};
  const Box screen{0, 0, kDesignSize.width, kDesignSize.height};
  Game game;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    DisplayItems gains;
    // The amounts run 1, 2, 3 and so on, so the number shown tells which gain a panel holds and a
    // swapped order is noticed.
    for (int amount = 1; amount <= c.count; ++amount) {
      gains.push_back(displayCurrency(Currency::kStone, std::to_string(amount)));
    }
    game.get<GetItem>().show(gains);
    game.get<GetItem>().show(gains, "一行说明");
    game.wait(0.5);
    ASSERT_TRUE(game.isVisible(c.popup));
    EXPECT_EQ(game.text(c.popup + "/lbl_desc"), "") << "a second showing waits for the first to close";

    const auto boxes = boxesOf(game, c.popup);
    ASSERT_TRUE(boxes.contains(c.popup + "/pnl_frame"));
    const Box frame = boxes.at(c.popup + "/pnl_frame");
    EXPECT_TRUE(screen.holds(frame));
    for (const auto& [path, box] : boxes) {
      // The title plate and the close button sit astride the frame's top edge, as on every popup.
      const bool astride = path.find("/img_title_plate") != std::string::npos || path.ends_with("/btn_close");
      // The frame itself is among the boxes and passes, since a box holds itself.
      EXPECT_TRUE(astride ? screen.holds(box) : frame.holds(box)) << path;
    }

    if (c.count > GetItem::kPanels) {
      EXPECT_EQ(game.text("items_list/Label_1054_Copy0"), "获得物品");
      EXPECT_TRUE(game.isVisible("items_list/btn_close_1"));
      // The index in brackets counts from 1, so the first row shows the first gain.
      EXPECT_EQ(game.text("sv_items/lbl_amount[1]"), "1");
      EXPECT_EQ(game.text("sv_items/lbl_amount[4]"), "4");
    } else {
      for (int panel = 1; panel <= GetItem::kPanels; ++panel) {
        const std::string path = fmt::format("get_item/pnl_item_{}", panel);
        // Panels beyond the count are hidden; for 0 gains that is all of them.
        EXPECT_EQ(game.isVisible(path), panel <= c.count);
        if (panel <= c.count) {
          EXPECT_EQ(game.text(path + "/item_bg/lbl_amount"), std::to_string(panel));
        }
        // Compares each panel with the one before, so the gains must run from left to right.
        if (panel > 1 && panel <= c.count) {
          EXPECT_LT(game.find(fmt::format("get_item/pnl_item_{}", panel - 1)).position().x,
                    game.find(path).position().x);
        }
      }
    }
    game.tap(c.popup + "/btn_close_1");
    game.wait(0.5);
    EXPECT_FALSE(game.isVisible(c.popup));
  }

  // A line of text keeps clear of the list and its button.
  game.get<GetItem>().show(DisplayItems(8, displayCurrency(Currency::kHonour, "7")), "一行说明");
  game.wait(0.5);
  EXPECT_EQ(game.text("items_list/lbl_desc"), "一行说明");
  const auto boxes = boxesOf(game, "items_list");
  const Box desc = boxes.at("items_list/pnl_frame/lbl_desc");
  EXPECT_FALSE(desc.overlaps(boxes.at("items_list/pnl_frame/sv_items")));
  EXPECT_FALSE(desc.overlaps(boxes.at("items_list/pnl_frame/btn_close_1")));
}

// A preview is the same list under its own title, with one close button fewer and nothing moved.
TEST(RewardPopups, APreviewKeepsTheListWhereItIs) {
  Game game;
  const DisplayItems gains(6, displayCurrency(Currency::kStone, "3"));
  std::map<ItemsListWnd::Method, Box> lists;
  for (const auto method : {ItemsListWnd::Method::kGained, ItemsListWnd::Method::kPreview}) {
    game.get<ItemsListWnd>().show(gains, method);
    game.wait(0.5);
    lists.emplace(method, boxesOf(game, "items_list").at("items_list/pnl_frame/sv_items"));
    EXPECT_EQ(game.isVisible("items_list/btn_close_1"), method == ItemsListWnd::Method::kGained);
    EXPECT_EQ(game.text("items_list/Label_1054_Copy0"),
              method == ItemsListWnd::Method::kGained ? "获得物品" : "预览物品");
    // The upper close button serves both kinds, because a preview hides `btn_close_1`.
    game.tap("items_list/btn_close");
    game.wait(0.5);
  }
  const Box gained = lists.at(ItemsListWnd::Method::kGained);
  const Box preview = lists.at(ItemsListWnd::Method::kPreview);
  // `Box` has no comparison of its own, so its four fields are compared as tuples, and exactly.
  EXPECT_EQ(std::tie(gained.x, gained.y, gained.width, gained.height),
            std::tie(preview.x, preview.y, preview.width, preview.height));
}

TEST(SoundSwitches, AreRememberedAcrossRuns) {
  Game game;
  game.get<BGM>().fight("arena");
  EXPECT_EQ(game.client().stage().audio().music(), "sounds/battle_pvp.mp3");
  // `setOn` flips the switch: here it turns the music off, and after the restart the same call
  // turns it on again.
  game.get<BGM>().setOn();
  game.get<SE>().setOn();
  EXPECT_EQ(game.client().stage().audio().music(), "");

  game.restart();
  // With the switch off a fight starts no music, and the remembered setting holds for the new
  // client too.
  game.get<BGM>().fight("boss");
  EXPECT_EQ(game.client().stage().audio().music(), "");
  EXPECT_FALSE(game.get<SE>().play("sounds/win.mp3"));
  game.get<BGM>().setOn();
  // Switching the music on starts the general tune and not the one of the boss fight asked for
  // while it was off.
  EXPECT_EQ(game.client().stage().audio().music(), "sounds/bgm.mp3");
}

}  // namespace
}  // namespace tripod
