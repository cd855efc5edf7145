/*
 * Writes small layout and style files, loads them and checks the widgets that come out, or the
 * reports when a file is at fault. The fixture provides shared styles and a frame to include; a
 * test adds its own children through `load`, which rewrites one and the same file, or writes whole
 * files itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutTest : public StageTest {
 protected:
  LayoutTest() {
    writeAsset("brisko/styles.json", R"({"colors": {"ink": "#2b2118"}, "styles": {
      "body": {"type": "label", "color": "ink", "font_size": 20},
      "title": {"style": "body", "font_size": 30},
      "cell": {"size": [50, 50], "children": [{"style": "body", "name": "lbl", "text": "{n}"}]},
      "loop": {"children": [{"style": "loop"}]}}})");
    writeAsset("brisko/frame.json", R"({"size": [10, 10], "anchor": "center", "children": [
      {"style": "title", "name": "lbl_title", "at": ["50%", "100%-20"]}]})");
  }

  // Purges because the path is the same on each call, and a layout kept from the call before must
  // not stand in for the new text.
  std::shared_ptr<Widget> load(const std::string& children) {
    writeAsset("brisko/x.json", R"({"size": [640, 960], "children": [)" + children + "]}");
    stage.layouts().purge();
    return stage.layouts().load("brisko/x.json");
  }
};

TEST_F(LayoutTest, IncludesStylesAndOverridesAddUp) {
  const auto tree = load(R"({"include": "frame.json", "name": "popup", "size": [400, 200], "at": ["50%", "50%+10"],
    "set": {"lbl_title": {"text": "提示"}},
    "children": [{"type": "button", "name": "btn", "size": [100, 40], "text": "确定", "color": "#ff000080"}]})");

  // Half of 640, and half of 960 plus 10, put the centre at (320, 490); taking off half of 400 by
  // 200 gives (120, 390).
  EXPECT_EQ(tree->find("popup").boxInParent(), Rect(120, 390, 400, 200));
  const auto& title = tree->find<Label>("popup/lbl_title");
  EXPECT_EQ(title.text(), "提示");
  // Percentages count from the overriding size: 50% of 400, and 100% of 200 less 20. The 10 by 10
  // of the included file plays no part.
  EXPECT_EQ(title.position(), Vec2(200, 180));
  EXPECT_EQ(title.style(), (TextStyle{.fontSize = 30, .color = {0x2b, 0x21, 0x18}}));
  const Label& caption = tree->find<Button>("btn").caption();
  EXPECT_EQ(caption.position(), Vec2(50, 20));
  EXPECT_EQ(caption.style().color, (Color{255, 0, 0, 128}));

  // The load that follows does not purge, so a change to this tree that reached the stored layout
  // would show up there.
  tree->setText("lbl_title", "changed");
  EXPECT_EQ(stage.layouts().load("brisko/x.json")->find("lbl_title").text(), "提示");
}

TEST_F(LayoutTest, RepeatsAreNumberedAndLaidOutInRows) {
  const auto tree = load(R"({"style": "cell", "name": "cell_{n}", "tag": "{n}", "at": [10, "50%"], "repeat": 4,
    "from": 0, "step": [60, 0], "columns": 3, "row_step": [0, -70], "each": [{}, {"set": {"lbl": {"text": "二"}}}]})");

  // Copy n stands at x = 10 + 60 * (n % 3) and y = 480 - 70 * (n / 3), with whole division: copy 2
  // at (130, 480), copy 3 at (10, 410).
  EXPECT_EQ(tree->find("cell_2").position(), Vec2(130, 480));
  EXPECT_EQ(tree->findByTag(3)->position(), Vec2(10, 410));
  EXPECT_EQ(tree->find("cell_1/lbl").text(), "二");
  EXPECT_EQ(tree->find("cell_3/lbl").text(), "3");
}

TEST_F(LayoutTest, NamesThePicturesOfItsWidgetsStylesAndIncludes) {
  writeAsset("brisko/frame.json", R"({"image": "frame_bg.png", "children": [{"style": "shiny", "name": "btn"}]})");
  writeAsset("brisko/styles.json", R"({"styles": {"shiny": {"type": "button", "image": "btn_red.png",
    "disabled_image": "btn_grey.png"}}})");
  writeAsset("brisko/x.json",
             R"({"children": [{"include": "frame.json", "set": {"btn": {"caption_image": "txt_ok.png"}}},
    {"type": "loading_bar", "image": "bar.png", "track": "bar_track.png", "name": "image.png"}]})");
  // "image.png" is the value of `name` and so is not listed: the key decides, not the look of the
  // text.
  EXPECT_THAT(stage.layouts().pictures("brisko/x.json"),
              testing::UnorderedElementsAre("frame_bg.png", "btn_red.png", "btn_grey.png", "txt_ok.png", "bar.png",
                                            "bar_track.png"));
  EXPECT_THAT(stage.layouts().pictures("brisko/missing.json"), testing::IsEmpty());
}

TEST_F(LayoutTest, AFaultNamesTheFileAndTheWidget) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("txet": "a")", R"(: unknown key "txet")"},
      {R"("type": "slider")", R"(: unknown type "slider")"},
      {R"("style": "bold")", R"(: unknown style "bold")"},
      {R"("color": "#12345g")", R"(: unknown colour "#12345g")"},
      {R"("at": ["half", 3])", R"(: "at" must be a pair of lengths)"},
      {R"("visible": "no")", R"(: "visible" must be true or false)"},
      {R"("anchor": "middle")", R"(: "anchor" must be one of)"},
      {R"("repeat": 0)", R"(: "repeat" must be at least 1)"},
      {R"("set": {"lbl": {}})", R"( > lbl: "set" finds no such widget)"},
      {R"("include": "gone.json")", " > brisko/gone.json: the file is missing"},
      {R"("include": "x.json")", " > brisko/x.json > pnl"},
      {R"("style": "loop")", " > loop > loop"},
  };
  for (const auto& [keys, message] : cases) {
    const auto tree = load(R"({"name": "pnl", "children": [{"name": "w", )" + keys + "}]}");
    // Exactly one report per fault, with the path walked so far: a file that includes itself gives
    // "brisko/x.json > pnl > w > brisko/x.json > pnl".
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("brisko/x.json > pnl > w" + message)));
    EXPECT_TRUE(tree->children().empty());
  }
  // Text that cannot be parsed never gets as far as a widget, so the path ends at the file.
  load("{");
  EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("brisko/x.json: ")));
}

}  // namespace
}  // namespace tripod
