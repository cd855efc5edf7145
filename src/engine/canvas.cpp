/*
 * Turns the drawing calls of nodes into quads for the frame's list. Entering a child copies the
 * canvas and folds in the child's transform, tint, opacity, greyness and blend, so siblings never
 * see each other's state. Fills, pictures and texts all end in one function, which drops what is
 * out of sight and applies the inherited colour and clip.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <array>

#include "engine/named_picture.h"
#include "engine/node.h"
#include "engine/text_layout.h"

namespace tripod {
namespace {

constexpr Rect kScreen{{}, kDesignSize};

/// The edges of three slices along a length. Borders that do not fit share what there is.
std::array<double, 4> cuts(double start, double length, double firstBorder, double lastBorder) {
  const double borders = firstBorder + lastBorder;
  // With borders of 20 and 40 on a length of 30 the factor is 0.5, so from 0 the edges are 0, 10,
  // 10 and 30 and the middle slice vanishes.
  const double squeeze = borders > length ? length / borders : 1;
  return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze, start + length};
}

}  // namespace

Color greyed(Color color) {
  // The weights add up to 1000, so white stays 255; pure red gives 76.
  const auto light = static_cast<std::uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
  return {light, light, light, color.a};
}

Canvas Canvas::enter(const Node& child, const Transform& toParent) const {
  Canvas inner = *this;
  inner.transformBy(toParent);
  if (child.tint() != kWhite) inner.color_ = inner.color_ * child.tint();
  inner.color_.a = static_cast<std::uint8_t>(inner.color_.a * child.opacity() / Node::kOpaque);
  // Greyness and additive blending are only ever switched on here, so a child cannot undo what it
  // inherits.
  inner.grey_ |= child.isGrey();
  if (child.isAdditive()) inner.blend_ = Blend::kAdditive;
  return inner;
}

void Canvas::clipTo(const Rect& box) {
  // The clip is kept in the frame's coordinates, so later transforms leave it where it is.
  clip_ = clip_.value_or(kScreen).intersection(transform_.bounds(box));
}

void Canvas::fill(const Rect& box, Color color) {
  if (color.a > 0) quad(nullptr, {}, box, color);
}

void Canvas::picture(const NamedPicture& named, const Rect& box) {
  picture(named.get(grey_), box);
}

void Canvas::picture(const Picture& picture, const Rect& box, Color tint) {
  if (!picture || box.empty()) return;
  if (picture.slice && box.size() != picture.size()) return nineSlice(picture, box, tint);
  quad(picture.texture, picture.source, box, tint);
}

void Canvas::nineSlice(const Picture& picture, const Rect& box, Color tint) {
  const Insets& slice = *picture.slice;
  const auto sourceX = cuts(picture.source.x, picture.source.width, slice.left, slice.right);
  const auto sourceY = cuts(picture.source.y, picture.source.height, slice.top, slice.bottom);
  const auto x = cuts(box.x, box.width, slice.left, slice.right);
  // Box y grows upwards while texture y grows downwards, hence the swapped borders here and the
  // reversed source row below: the box's lowest row takes the texture rows with the greatest y.
  const auto y = cuts(box.y, box.height, slice.bottom, slice.top);
  for (std::size_t row = 0; row < 3; ++row) {
    const std::size_t sourceRow = 2 - row;
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect source{sourceX[column], sourceY[sourceRow], sourceX[column + 1] - sourceX[column],
                        sourceY[sourceRow + 1] - sourceY[sourceRow]};
      // A border of 0 leaves a slice without pixels.
      if (source.empty()) continue;
      quad(picture.texture, source, {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]}, tint);
    }
  }
}

void Canvas::text(const TextImage& text, Vec2 origin) {
  if (text.texture) quad(text.texture, {{}, text.texture->size()}, {origin + text.box.origin(), text.box.size()});
}

void Canvas::quad(const TexturePtr& texture, const Rect& source, const Rect& box, Color tint) {
  // What moves out of sight must not make the frame differ from the last.
  if (box.empty() || !clip_.value_or(kScreen).intersects(transform_.bounds(box))) return;
  // Greying comes after tinting, so that a coloured tint turns grey as well.
  const Color color = color_ * tint;
  frame_->push_back({texture, source, box, transform_, grey_ ? greyed(color) : color, blend_, clip_});
}

}  // namespace tripod
