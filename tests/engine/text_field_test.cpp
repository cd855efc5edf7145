/*
 * Drives one text field through taps, keys, typed text and compositions, and checks the text it
 * holds, the text it shows and the order of its callbacks. Typed text reaches it only while it is
 * edited, from a tap or beginEditing until editing ends. An open composition is in the shown text
 * only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

class TextFieldTest : public StageTest {
 protected:
  TextFieldTest() { field.setPosition(150, 500); }

  void press(std::initializer_list<Key> keys) {
    for (const Key key : keys) stage.pressKey(key);
  }

  TextField& field = stage.root().add<TextField>();
};

TEST_F(TextFieldTest, EditsByCharactersWithinItsLimit) {
  field.setMaxLength(5);
  stage.typeText("lost");
  tap(field.position());
  stage.typeText("赵子龙");
  // 赵子龙 loses 子 to the first Backspace and 龙 to the first Delete; the second of each finds nothing
  // on its side of the caret and must do nothing.
  press({Key::kLeft, Key::kBackspace, Key::kHome, Key::kBackspace, Key::kRight, Key::kDelete, Key::kDelete});
  EXPECT_EQ(field.text(), "赵");

  backend.setClipboard("云\n\xff常山人也");
  // The newline is dropped, the bad byte becomes one U+FFFD, and the limit of 5 cuts 人也, so the x
  // finds no room.
  press({Key::kPaste});
  stage.typeText("x");
  EXPECT_EQ(field.text(), "赵云\uFFFD常山");
}

TEST_F(TextFieldTest, ACompositionIsShownButCountsOnlyOnceCommitted) {
  field.setText("关将");
  field.beginEditing();
  tap({12 + 24, 500});
  stage.composeText("yu");
  // Both keys belong to the open composition: 关 is not deleted and editing goes on.
  press({Key::kBackspace, Key::kEnter});
  EXPECT_EQ(field.shownText(), "关yu将");
  EXPECT_EQ(field.text(), "关将");

  stage.typeText("羽");
  stage.composeText("j");
  field.endEditing();
  EXPECT_EQ(field.shownText(), "关羽将");
  field.setMasked(true);
  EXPECT_EQ(field.shownText(), "***");
}

TEST_F(TextFieldTest, ATapElsewhereEndsEditingBeforeItIsDelivered) {
  std::vector<std::string> events;
  field.onBegan([&] { events.emplace_back("began"); });
  field.onEnded([&] { events.push_back("ended " + field.text()); });
  stage.root().add<Panel>(Size{100, 100}).onTap([&] { events.emplace_back("send"); });

  tap(field.position());
  tap(field.position());
  EXPECT_TRUE(backend.takesText());
  stage.typeText("你好");
  // Editing ends first, so the tapped panel's handler can rely on the final text.
  tap({50, 50});
  EXPECT_FALSE(backend.takesText());
  EXPECT_THAT(events, testing::ElementsAre("began", "ended 你好", "send"));
}

TEST_F(TextFieldTest, ItsEndedHandlerMayDestroyIt) {
  field.onEnded([this] { field.removeFromParent(); });
  field.beginEditing();
  press({Key::kEnter});
  stage.typeText("late");
  EXPECT_EQ(stage.focus(), nullptr);
}

}  // namespace
}  // namespace tripod
