/*
 * Feeds prepared replies to the chat window's repeated reads and checks which bubbles appear, in
 * what order and on which tab. The line() helper builds one message as the server sends it, and
 * texts() collects what the widgets under a path show. A reply set before a wait of ten seconds is
 * picked up by the next read within that time. The last test goes the other way and follows a
 * typed text from the input box to the request.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "proxy/chatroom_proxy.h"
#include "support/game.h"

namespace tripod {
namespace {

// Channel 2 is the legion's and carries guild 7, the id that the legion test gives the player;
// other channels carry 0. No hero has the icon 9999, which forces the default portrait.
Json line(int index, int channel, int vip, Guid guid = 5) {
  return {{"index", index},
          {"channel", channel},
          {"guild", channel == 2 ? 7 : 0},
          {"guid", guid},
          {"name", fmt::format("说话人{}", index)},
          {"content", fmt::format("第{}句", index)},
          {"vip", vip},
          {"icon", 9999}};
}

class Chat : public testing::Test {
 protected:
  Chat() { game.enterGame(); }

  std::vector<std::string> texts(std::string_view path) const {
    std::vector<std::string> found;
    for (const Widget* widget : game.findAll(path)) found.push_back(widget->text());
    return found;
  }

  Game game;
};

TEST_F(Chat, BubblesShowEachNewMessageOnceInTheirTierAndTheNewestAtTheBottom) {
  game.network().answer("chatroom.read", {{"index", 3}, {"retval", Json::list({line(1, 1, 4), line(2, 1, 11)})}});
  game.open("chatroom");
  game.wait(0.5);
  game.network().answer("chatroom.read",
                        {{"index", 3}, {"retval", Json::list({line(1, 1, 4), line(2, 1, 11), line(3, 1, 20)})}});
  game.wait(10);
  EXPECT_EQ(texts("sv_items/lbl_text").size(), 3U);
  const auto frames = game.findAll("sv_items/ImageView_41414");
  ASSERT_EQ(frames.size(), 3U);
  // The frame depends on the VIP level: 4 gives dialogue_2, while 11 and 20 share dialogue_4.
  std::vector<std::string> images;
  for (const Widget* frame : frames) images.push_back(frame->image());
  // The nearest first: the oldest at the top.
  EXPECT_THAT(images,
              testing::ElementsAre("chatroom_dialogue_2.png", "chatroom_dialogue_4.png", "chatroom_dialogue_4.png"));
  // A portrait that no hero has falls back to the default.
  EXPECT_EQ(game.findAll("sv_items/img_head").front()->find("img_picture").image(), "items/1-1.png");
  // The input box stands with its left middle at (20, 126), beneath the list.
  EXPECT_EQ(game.find("txt_input").worldBox(), (Rect{20, 100, 480, 52}));
  // The y axis points upward, so y is a lower edge. The list must reach at least as low as the
  // oldest bubble, yet not below the top of the input box at 100 + 52 = 152.
  EXPECT_LE(game.find("sv_items").worldBox().y, frames.front()->worldBox().y);
  EXPECT_GE(game.find("sv_items").worldBox().y, game.find("txt_input").worldBox().top());
}

TEST_F(Chat, ALongReadLeavesTheNewestBubblesOfTheViewOldestFirst) {
  game.open("chatroom");
  game.wait(0.5);
  Json lines = Json::list();
  std::vector<std::string> world;
  // Each fourth index goes to the legion, so 30 of the 40 lines belong to the world view.
  for (int index = 101; index <= 140; ++index) {
    const int channel = index % 4 == 0 ? 2 : 1;
    lines.push(line(index, channel, 1));
    if (channel == 1) world.push_back(fmt::format("第{}句", index));
  }
  game.network().answer("chatroom.read", {{"index", 140}, {"retval", lines}});
  game.wait(10);
  // Also those scrolled out of sight.
  std::vector<std::string> bubbles;
  // Walks the children of the content itself and leaves out those that are hidden.
  for (const auto& bubble : dynamic_cast<ScrollView&>(game.find("sv_items")).content().children()) {
    if (bubble->isVisible()) bubbles.push_back(bubble->find<Label>("lbl_text").text());
  }
  // The view keeps 21 bubbles: of the 30 world lines the first 9 drop out, so it runs from 113 to
  // 139, as 140 is a legion line.
  const std::vector<std::string> newest(world.end() - 21, world.end());
  EXPECT_EQ(bubbles, newest);
}

TEST_F(Chat, TheLegionTabWithoutALegionRefusesAndAKickSendsTheViewBackToTheWorld) {
  game.open("chatroom");
  game.tap("btn_page3");
  EXPECT_EQ(game.closeMessage(), "主公，加入军团后才可在军团频道发言");

  game.player().juntuan.info = LegionInfo{.id = 7};
  game.network().answer("chatroom.read", {{"index", 9}, {"retval", Json::list({line(4, 2, 0), line(5, 1, 0)})}});
  game.wait(10);
  game.tap("btn_page3");
  EXPECT_THAT(texts("sv_items/lbl_text"), testing::ElementsAre("第4句"));
  game.network().answer("chatroom.read", {{"index", 9}, {"retval", Json::list()}, {"kicked", 1}});
  game.wait(10);
  EXPECT_FALSE(game.player().juntuan.info);
  EXPECT_FALSE(game.find("btn_page2").isEnabled());
  EXPECT_THAT(texts("sv_items/lbl_text"), testing::Contains("第5句"));
  EXPECT_THAT(texts("sv_items/lbl_text"), testing::Not(testing::Contains("第4句")));
}

TEST_F(Chat, OnlyCommittedTextIsSentAndAFailedWriteKeepsIt) {
  game.open("chatroom");
  // Composed text is still with the input method and does not count as content, so the tap sends
  // no request.
  game.compose("txt_input", "nihao");
  game.tap("btn_ok");
  EXPECT_EQ(game.network().count("chatroom.write"), 0);

  game.compose("txt_input", "ni");
  game.commit("txt_input", "你好");
  game.network().answerText("chatroom.write", "");
  game.tap("btn_ok");
  game.wait(0.5);
  EXPECT_EQ(game.network().lastBody("chatroom.write")["content"].toText(), "你好");
  EXPECT_EQ(game.closeMessage(), "主公，网络连接失败，请稍后再试！");
  EXPECT_EQ(game.find("txt_input").text(), "你好");

  // Nothing is typed again: this tap sends the text that the failed write left in the box, and
  // success then empties it.
  game.tap("btn_ok");
  game.wait(1);
  EXPECT_EQ(game.find("txt_input").text(), "");
  EXPECT_THAT(texts("pnl_right/lbl_text"), testing::Contains("你好"));
}

}  // namespace
}  // namespace tripod
