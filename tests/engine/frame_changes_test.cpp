/*
 * Builds pairs of draw lists and checks which pixel areas must be painted again to get from the
 * first to the second. A comparison gives back the areas and also the frame as it now stands
 * painted, in which a difference too slight to paint keeps its old quad. Exact boxes pin the
 * margin around a change and the turn from upward to downward coordinates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/sdl/frame_changes.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_texture.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Pictures that are never painted, which is all that comparing needs.
const TexturePtr kLeaf = std::make_shared<SdlTexture>(Size{40, 40}, false, [](double) { return Bitmap(); });
const TexturePtr kStone = std::make_shared<SdlTexture>(Size{40, 40}, false, [](double) { return Bitmap(); });

// The rotation is applied before the translation, so the quad turns about its own origin and
// `where` is the spot that stays put.
Quad at(const TexturePtr& texture, Vec2 where, double degrees = 0, std::uint8_t alpha = 255) {
  return {.texture = texture,
          .source = {0, 0, 40, 40},
          .box = {0, 0, 40, 40},
          .transform = Transform::translation(where) * Transform::rotation(degrees),
          .color = kWhite.withAlpha(alpha)};
}

// Fitting the design into its own size makes one design unit one pixel, so the expected boxes can
// be worked out by hand.
FrameChanges compare(const DrawList& shown, const DrawList& next) {
  return compareFrames(shown, next, fitDesignInto(kDesignSize), kDesignSize);
}

using Box = std::array<int, 4>;

std::vector<Box> areas(const DrawList& shown, const DrawList& next) {
  std::vector<Box> boxes;
  for (const SDL_Rect& area : compare(shown, next).areas) boxes.push_back({area.x, area.y, area.w, area.h});
  return boxes;
}

TEST(FrameChanges, OnlyWhatWouldLookDifferentIsPaintedAgain) {
  const Quad leaf = at(kLeaf, {100, 100}, 0, 120);
  const Quad turned = at(kStone, {300, 300}, 30);
  const struct {
    const char* name;
    Quad next;
    bool changes;
  } cases[] = {
      {"the same", leaf, false},
      {"moved within its pixel", at(kLeaf, {100.3, 99.8}, 0, 120), false},
      {"moved by a pixel", at(kLeaf, {101, 100}, 0, 120), true},
      {"faded by less than a step", at(kLeaf, {100, 100}, 0, 121), false},
      {"faded by a step", at(kLeaf, {100, 100}, 0, 124), true},
      {"faded in whole", at(kLeaf, {100, 100}, 0, 255), true},
      {"another picture", at(kStone, {100, 100}, 0, 120), true},
  };
  for (const auto& [name, next, changes] : cases) {
    const FrameChanges changed = compare({turned, leaf}, {turned, next});
    EXPECT_EQ(!changed.areas.empty(), changes) << name;
    // What is not painted again stays as it was painted, so that no drift builds up unseen.
    if (!changes) {
      // Were the new quad kept, four moves of 0.3 would each pass unpainted and leave the picture
      // 1.2 pixels off.
      EXPECT_EQ(changed.frame.back(), leaf) << name;
    }
  }

  // The far corner is about 56.6 from the pivot: 0.2 degrees shifts it by 0.2 of a pixel, 4
  // degrees by nearly 4.
  EXPECT_THAT(compare({turned}, {at(kStone, {300, 300}, 30.2)}).areas, IsEmpty()) << "turned by a hair";
  EXPECT_THAT(compare({turned}, {at(kStone, {300, 300}, 34)}).areas, SizeIs(1)) << "turned";
}

TEST(FrameChanges, AreasCoverWhereAQuadWasAndIsAndLittleElse) {
  // Over both frames the leaf covers x 100 to 150 and y 100 to 140, which is 820 to 860 from the
  // top; one pixel of margin on each side gives 99, 819, 52, 42.
  const Quad stone = at(kStone, {0, 0});
  // Design coordinates count up from the bottom, pixels down from the top.
  EXPECT_THAT(areas({stone, at(kLeaf, {100, 100})}, {stone, at(kLeaf, {110, 100})}), ElementsAre(Box{99, 819, 52, 42}));

  // A quad that comes in the middle of the frame leaves the others alone.
  const DrawList before{stone, at(kLeaf, {500, 500}), at(kStone, {600, 900})};
  DrawList after = before;
  // This shifts the later quads by one place, so comparing index by index would repaint them too.
  after.insert(after.begin() + 1, at(kLeaf, {300, 300}));
  EXPECT_THAT(areas(before, after), ElementsAre(Box{299, 619, 42, 42}));
  EXPECT_THAT(areas(after, before), ElementsAre(Box{299, 619, 42, 42}));
}

TEST(FrameChanges, WhatMovesBeneathSomethingOpaqueThatStaysIsNotPainted) {
  const Quad panel{.box = {50, 50, 300, 300}, .color = {243, 230, 200, 255}};
  const Quad veil = {.box = panel.box, .color = kBlack.withAlpha(200)};
  const Quad leaf = at(kLeaf, {100, 100});
  const Quad moved = at(kLeaf, {110, 100});
  EXPECT_THAT(areas({leaf, panel}, {moved, panel}), IsEmpty());
  EXPECT_THAT(areas({panel, leaf}, {panel, moved}), SizeIs(1)) << "above it";
  EXPECT_THAT(areas({leaf, veil}, {moved, veil}), SizeIs(1)) << "beneath a veil";
  // Half beneath it, half out.
  EXPECT_THAT(areas({at(kLeaf, {30, 100}), panel}, {at(kLeaf, {25, 100}), panel}), ElementsAre(Box{24, 819, 28, 42}));
}

TEST(FrameChanges, ManyChangesBecomeAFewAreasAndMostOfTheScreenTheWhole) {
  DrawList before;
  DrawList after;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 4; ++column) {
      before.push_back(at(kLeaf, {column * 160, row * 160}));
      after.push_back(at(kLeaf, {column * 160 + 2, row * 160}));
    }
  }
  EXPECT_THAT(compare(before, {before.begin(), before.begin() + 20}).areas, SizeIs(4)) << "some gone";
  // 24 quads differ here, 20 moved and 4 new, and they stand too far apart to overlap, yet 12
  // areas come out: areas are joined to keep their number down.
  EXPECT_THAT(compare({before.begin(), before.begin() + 20}, after).areas, SizeIs(12)) << "all moved";

  const Quad screen{.box = {{}, kDesignSize}, .color = kBlack};
  EXPECT_THAT(compare({screen}, {screen, at(kLeaf, {0, 0}, 0, 100)}).areas, SizeIs(1));
  EXPECT_THAT(areas({}, {screen}), ElementsAre(Box{0, 0, 640, 960}));
}

}  // namespace
}  // namespace tripod
