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
  const auto note = [&](Answer answer) {
    answers.push_back(answer);
    box.showText({.text = "再问"});
  };
  ASSERT_TRUE(box.showText({.text = "买？", .callback = note}));
  EXPECT_FALSE(box.showText({.text = "丢弃"}));
  game.wait(0.3);

  const Vec2 ok = game.find("btn_ok").worldBox().center();
  const Vec2 cancel = game.find("btn_cancel").worldBox().center();
  for (const Vec2 point : {ok, cancel, ok}) game.touch(point);
  game.wait(0.5);

  EXPECT_THAT(answers, testing::ElementsAre(Answer::kOk));
  EXPECT_FALSE(game.isVisible("btn_ok"));
  EXPECT_EQ(game.closeMessage(), "再问");
}

TEST(MessageBox, AnUnmetConditionLeavesOnlyTheWaysOut) {
  Game game;
  game.get<MessageBox>().showText({.text = "开启？", .condition = "需要VIP3"});
  game.wait(0.3);
  EXPECT_EQ(game.text("lbl_condition"), "需要VIP3");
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
  for (const auto& [name, message] : std::initializer_list<std::pair<std::string, Message>>{
           {"one line", {.text = line}},
           {"three lines", {.text = repeated(line, 3), .callback = [](Answer) {}}},
           {"condition", {.text = repeated(line, 2), .condition = "需要VIP3"}},
           {"long", {.text = repeated(line, 10)}}}) {
    ASSERT_TRUE(box.showText(message)) << name;
    game.wait(0.5);
    const Rect frame = game.find("messagebox/pnl_frame").worldBox();
    const Rect text = game.find("messagebox/lbl_msg").worldBox();
    const Rect title = game.find("messagebox/img_title_plate").worldBox();
    heights[name] = frame.height;
    EXPECT_TRUE(frame.contains(text.origin()) && frame.contains({text.x + text.width, text.top()})) << name;
    EXPECT_LE(text.top(), title.y) << name;
    for (const char* below : {"btn_ok", "btn_close_1", "lbl_condition"}) {
      const std::string path = std::string("messagebox/") + below;
      if (!game.isVisible(path)) continue;
      const Rect box = game.find(path).worldBox();
      EXPECT_GE(text.y, box.top()) << name << " " << below;
      if (below[0] == 'b') {
        EXPECT_GE(std::min(box.width, box.height), 44) << name << " " << below;
      }
    }
    game.tap(message.callback || !message.condition.empty() ? "messagebox/btn_cancel" : "messagebox/btn_close_1");
    game.wait(0.5);
  }
  EXPECT_LT(heights["one line"], 300);
  EXPECT_LT(heights["one line"], heights["three lines"]);
  EXPECT_LT(heights["three lines"], heights["long"]);
}

TEST(Popups, OneWithABrokenLayoutIsReportedAndBlocksNothing) {
  struct Broken : Popup {
    explicit Broken(Client& client) : Popup(client, "brisko/missing_ui.json") {}
    using Popup::open;
  };
  Game game;
  game.expectReports();
  EXPECT_FALSE(game.get<Broken>().open());
  EXPECT_FALSE(game.isVisible("popup"));
  EXPECT_THAT(game.log().reports(), testing::Contains(testing::HasSubstr("missing_ui.json")));
}

TEST(Loading, BlocksEverythingButTheQuitDialog) {
  Game game;
  game.get<MessageBox>().showText({.text = "提示"});
  game.get<Loading>().show();
  const std::string hint = game.text("lbl_desc");
  game.get<Loading>().show();
  game.wait(0.3);
  EXPECT_EQ(game.text("lbl_desc"), hint);
  EXPECT_FALSE(game.canTap("messagebox/btn_close"));

  game.back();
  game.tap("btn_quit");
  EXPECT_TRUE(game.hasQuit());
}

TEST(RewardPopups, CentreTheirPanelsAndShortenSilverOnce) {
  Game game;
  showRewards(game.client(), {displayCurrency(Currency::kGold, "25000"), displayCurrency(Currency::kStone, "25000"),
                              displayCurrency(Currency::kGold, "2.5万")});
  game.wait(0.3);
  EXPECT_EQ(game.find("pnl_item_1").position().x, 129);
  EXPECT_EQ(game.text("pnl_item_1/lbl_amount"), "2.5万");
  EXPECT_EQ(game.text("pnl_item_2/lbl_amount"), "25000");
  EXPECT_EQ(game.text("pnl_item_3/lbl_amount"), "2.5万");
  EXPECT_FALSE(game.isVisible("pnl_item_4"));
  game.tap("btn_close_1");

  showRewards(game.client(), DisplayItems(5, displayCurrency(Currency::kHonour, "7")));
  game.wait(0.3);
  EXPECT_EQ(game.text("Label_1054_Copy0"), "获得物品");
}

TEST(SoundSwitches, AreRememberedAcrossRuns) {
  Game game;
  game.get<BGM>().fight("arena");
  EXPECT_EQ(game.client().stage().audio().music(), "sounds/battle_pvp.mp3");
  game.get<BGM>().setOn();
  game.get<SE>().setOn();
  EXPECT_EQ(game.client().stage().audio().music(), "");

  game.restart();
  game.get<BGM>().fight("boss");
  EXPECT_EQ(game.client().stage().audio().music(), "");
  EXPECT_FALSE(game.get<SE>().play("sounds/win.mp3"));
  game.get<BGM>().setOn();
  EXPECT_EQ(game.client().stage().audio().music(), "sounds/bgm.mp3");
}

}  // namespace
}  // namespace tripod
