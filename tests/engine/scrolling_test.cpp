/*
 * Drives table, scroll and page views with simulated fingers and stepped frames, then checks
 * offsets, row boxes and the taps that got through. Tables are built from layout text and numbered
 * by the fixture, which records the rows filled in `filled` and the buttons tapped in `pressed`. A
 * finger that rests before it lifts makes a plain drag; one that lifts while moving leaves the
 * list coasting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Four rows of 100 in sight, from y 600 down to 200; each has a button on its right.
constexpr const char* kList = R"({"type": "table_view", "at": [0, 200], "size": [640, 400], "children": [
  {"name": "row", "size": ["100%", 100], "children": [
    {"type": "label", "name": "lbl"}, {"name": "btn", "at": [500, 0], "size": [100, 100]}]},
  {"name": "head", "size": ["100%", 250], "children": [
    {"type": "label", "name": "lbl"}, {"name": "btn"}]}]})";

class ScrollingTest : public StageTest {
 protected:
  template <typename T>
  std::shared_ptr<T> build(const char* layout) {
    return std::dynamic_pointer_cast<T>(stage.layouts().build(*Json::parse(layout)));
  }

  TableView& numberedList(int count) {
    auto& list = stage.root().addChild(build<TableView>(kList));
    number(list, count);
    return list;
  }

  // Widgets are reused for other rows, so the filler sets the text and the handler anew each time
  // and captures the index by value. Calling this again is a full `setRows`, which tests use to
  // reload from inside handlers and frames.
  void number(TableView& list, int count) {
    list.setRows(count, [this](Widget& row, int index) {
      filled.push_back(index);
      row.setText("lbl", index);
      row.onTap("btn", [this, index] { pressed.push_back(index); });
    });
  }

  /// Moves a finger that is down, a tenth of the way each step.
  void slide(Vec2 from, Vec2 to) {
    for (int step = 1; step <= 10; ++step) {
      stage.touchMove(from + (to - from) * (step / 10.0));
      stage.step();
    }
  }

  void flick(Vec2 from, Vec2 to, double rest = 0) {
    stage.touchDown(from);
    slide(from, to);
    wait(rest);
    stage.touchUp(to);
  }

  /// Comes to rest before it lifts, so nothing coasts.
  void drag(Vec2 from, Vec2 to) { flick(from, to, 0.2); }

  std::vector<int> filled;
  std::vector<int> pressed;
};

TEST_F(ScrollingTest, AHugeTableMakesAndFillsOnlyTheRowsInSight) {
  TableView& list = numberedList(10'000'000);
  EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3));

  // Holding shares keeps the address of a dropped widget from being used again, which would make
  // two widgets count as one.
  std::set<std::shared_ptr<Widget>> widgets;
  for (int step = 0; step < 100; ++step) {
    list.scrollTo(step * 37);
    widgets.insert(share(*list.row(step * 37 / 100)));
  }
  EXPECT_LE(widgets.size(), 5u);
  // The last offset is 99 * 37 = 3663, which shows rows 36 to 40; so rows 0 to 40 were filled once
  // each.
  EXPECT_EQ(filled.size(), 41u);

  list.scrollToEnd();
  EXPECT_EQ(list.row(9'999'999)->worldBox(), Rect(0, 200, 640, 100));
  EXPECT_EQ(list.row(9'999'999)->find("lbl").text(), "9999999");
}

TEST_F(ScrollingTest, GridsHorizontalListsAndMixedRowsAreLaidOutFromTheStart) {
  auto& grid = stage.root().addChild(build<TableView>(R"({"type": "table_view", "size": [340, 300], "columns": 3,
    "gap": [10, 20], "padding": 5, "children": [{"type": "image", "size": [100, 80]}]})"));
  grid.setRows(10, [](Widget&, int) {});
  EXPECT_EQ(grid.row(5)->worldBox(), Rect(230, 115, 100, 80));
  EXPECT_EQ(grid.maxOffset(), 90);

  auto& strip = stage.root().addChild(build<TableView>(R"({"type": "table_view", "size": [300, 100],
    "direction": "horizontal", "children": [{"size": [120, 80]}]})"));
  strip.setRows(5, [](Widget&, int) {});
  drag({250, 50}, {100, 50});
  EXPECT_NEAR(strip.row(2)->worldBox().x, 90, 0.01);

  TableView& list = numberedList(5);
  list.chooseTemplates([](int index) { return index == 0 ? "head" : "row"; });
  list.reload();
  EXPECT_EQ(list.row(0)->name(), "head");
  EXPECT_EQ(list.row(1)->worldBox().y, 250);
  list.setRowHeights([](int index) { return 300 + index; });
  list.reload();
  // Heights of 300 to 304 add up to 1510, less the 400 in sight; they take the place of the
  // templates' own.
  EXPECT_EQ(list.maxOffset(), 1110);
}

TEST_F(ScrollingTest, TouchesAreClippedAndADragIsNoTap) {
  TableView& list = numberedList(20);
  std::vector<int> rows;
  list.onRowTap([&](int index) { rows.push_back(index); });
  drag({550, 300}, {550, 450});
  EXPECT_NEAR(list.offset(), 150, 0.01);

  // The first two points are beyond the list's edges at 600 and 200. At offset 150 the third is
  // 170 down, on the button of row 1, and the fourth 530 down, on row 5 beside its button.
  for (const Vec2 point : {Vec2{550, 620}, Vec2{550, 180}, Vec2{550, 580}, Vec2{100, 220}}) tap(point);
  EXPECT_THAT(pressed, ElementsAre(1));
  EXPECT_THAT(rows, ElementsAre(5));
}

TEST_F(ScrollingTest, AReloadDisturbsNeitherAPressNorADragNorCoasting) {
  TableView& list = numberedList(100);
  Scope scope;
  // Refills the rows on each frame, so the press below has its handler replaced while the finger
  // is down and must still count once.
  stage.scheduler().eachFrame(scope, [&] { number(list, 100); });

  stage.touchDown({550, 450});
  wait(0.1);
  stage.touchUp({550, 450});
  EXPECT_THAT(pressed, ElementsAre(1));

  flick({550, 250}, {550, 550});
  EXPECT_NEAR(list.offset(), 300, 0.01);
  wait(3);
  EXPECT_GT(list.offset(), 800);
  EXPECT_FALSE(list.isScrolling());
  list.reload(true);
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(ScrollingTest, ARowsHandlerOrFillerMayShrinkOrRemoveTheTable) {
  TableView& list = numberedList(50);
  list.scrollToEnd();
  list.onRowTap([&](int) { number(list, 2); });
  tap({100, 250});
  EXPECT_EQ(list.row(0)->worldBox().top(), 600);
  EXPECT_EQ(list.row(2), nullptr);

  // The filler replaces itself while the table is being filled with four rows; the inner count of
  // 1 wins.
  list.setRows(4, [&](Widget&, int) { number(list, 1); });
  EXPECT_NE(list.row(0), nullptr);
  EXPECT_EQ(list.row(1), nullptr);

  // The table goes away while its own handler runs, and the test holds no share of it, so `list`
  // must not be used after the tap.
  list.onRowTap([&](int) { list.removeFromParent(); });
  tap({100, 550});
  EXPECT_THAT(stage.root().children(), IsEmpty());
}

TEST_F(ScrollingTest, AListBouncesAtItsEndsAndAFingerStopsItWithoutTapping) {
  TableView& list = numberedList(30);
  drag({550, 550}, {550, 250});
  EXPECT_THAT(list.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  wait(1);
  EXPECT_EQ(list.offset(), 0);

  flick({550, 250}, {550, 550});
  wait(0.1);
  const double caughtAt = list.offset();
  // Lands in the button column while the list coasts: it only stops the list, and no button hears
  // it.
  tap({550, 400});
  wait(1);
  EXPECT_EQ(list.offset(), caughtAt);
  EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ScrollingTest, AListTakenAwayInMidDragScrollsAgainWhenItIsBack) {
  TableView& list = numberedList(30);
  stage.touchDown({100, 550});
  // Pulling down at the start of the list cannot raise the offset above 0, so the rise at the end
  // comes from the wheel.
  slide({100, 550}, {100, 400});
  const auto away = list.detach();
  stage.step();
  stage.touchUp({100, 400});
  stage.root().addChild(away);
  stage.wheel({100, 400}, -1);
  wait(1);
  EXPECT_GT(list.offset(), 0);
}

TEST_F(ScrollingTest, AScrollViewAndItsCloneMoveTheirOwnContent) {
  auto& view = stage.root().addChild(build<ScrollView>(R"({"type": "scroll_view", "size": [200, 300],
    "inner_size": [200, 1000], "children": [{"name": "top", "at": [0, "100%-50"], "size": [200, 50]}]})"));
  EXPECT_EQ(view.find("top").worldBox().top(), 300);

  auto& copy = stage.root().addChild(view.clone<ScrollView>());
  copy.scrollToPercent(50, 0.5);
  wait(0.25);
  // The way is 50% of 1000 - 300, so 350. More than half of it is covered in half of the time: the
  // movement starts fast and slows down.
  EXPECT_THAT(copy.offset(), testing::AllOf(testing::Gt(175), testing::Lt(350)));
  wait(0.25);
  EXPECT_EQ(copy.find("top").worldBox().top(), 650);
  EXPECT_EQ(view.find("top").worldBox().top(), 300);

  copy.setInnerHeight(100);
  EXPECT_EQ(copy.offset(), 0);
}

TEST_F(ScrollingTest, APageViewAndTheListInItEachTakeTheirOwnAxis) {
  auto& pages = stage.root().addChild(build<PageView>(R"({"type": "page_view", "size": [640, 960], "children": [
    {"name": "first", "size": ["100%", "100%"]}, {"name": "second", "size": ["100%", "100%"]}]})"));
  TableView& list = pages.page(0).addChild(build<TableView>(kList));
  number(list, 20);
  std::vector<int> turns;
  pages.onTurn([&](int page) {
    turns.push_back(page);
    pages.turnTo(page);
  });
  // Waits for the pages to settle before checking them. `1 - currentPage()` names the other page
  // only because there are two.
  const auto pageAfter = [&](const std::function<void()>& gesture) {
    gesture();
    wait(1);
    EXPECT_EQ(pages.page(pages.currentPage()).worldBox(), Rect(0, 0, 640, 960));
    EXPECT_FALSE(pages.page(1 - pages.currentPage()).isShown());
    return pages.currentPage();
  };

  EXPECT_EQ(pageAfter([&] { drag({550, 300}, {500, 500}); }), 0) << "mostly upwards";
  EXPECT_EQ(pageAfter([&] { drag({550, 300}, {450, 320}); }), 0) << "too short";
  EXPECT_EQ(pageAfter([&] { flick({550, 300}, {450, 320}); }), 1) << "short but fast";
  EXPECT_EQ(pageAfter([&] { flick({550, 300}, {50, 300}); }), 1) << "past the last";
  pages.setLocked(true);
  EXPECT_EQ(pageAfter([&] { drag({50, 300}, {550, 300}); }), 1) << "locked";
  // The lock holds back fingers, not calls: `turnTo` still works.
  EXPECT_EQ(pageAfter([&] { pages.turnTo(0); }), 0);
  EXPECT_EQ(pageAfter([&] { pages.turnTo(2); }), 0);

  // The whole 200 comes from the first drag; the 20 upwards in the sideways gestures never reach
  // the list.
  EXPECT_NEAR(list.offset(), 200, 0.01);
  // The handler's own `turnTo` for the reported page raises no second report, and asking for a
  // page past the last raises none either.
  EXPECT_THAT(turns, ElementsAre(1, 0));
  EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ScrollingTest, AFingerThatWentDownOnALockedPageViewNeverTurnsIt) {
  auto& pages = stage.root().addChild(build<PageView>(R"({"type": "page_view", "size": [640, 960], "children": [
    {"name": "first", "size": ["100%", "100%"]}, {"name": "second", "size": ["100%", "100%"]}]})"));
  auto& rubbed = pages.page(0).add<Widget>();
  rubbed.setSize({640, 960});
  rubbed.setTouchable(true);
  std::vector<TouchPhase> heard;
  rubbed.onTouch([&](const Touch& touch) { heard.push_back(touch.phase); });
  pages.onTurn([&](int page) { pages.turnTo(page); });

  pages.setLocked(true);
  stage.touchDown({550, 300});
  slide({550, 300}, {400, 300});
  // Unlocked in mid-drag with 350 still to slide. The lock counts as it was when the finger went
  // down, so the touch stays with the widget beneath, which hears it end.
  pages.setLocked(false);
  slide({400, 300}, {50, 300});
  stage.touchUp({50, 300});
  wait(1);
  EXPECT_EQ(pages.currentPage(), 0);
  EXPECT_EQ(heard.back(), TouchPhase::kEnded);

  drag({550, 300}, {50, 300});
  wait(1);
  EXPECT_EQ(pages.currentPage(), 1) << "the next finger turns it";
}

}  // namespace
}  // namespace tripod
