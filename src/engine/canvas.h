#pragma once

#include <optional>

#include "engine/backend.h"

namespace tripod {

class NamedPicture;
class Node;
struct Picture;
struct TextImage;

/// The colour's brightness without its hue.
Color greyed(Color color);

/// What a node draws on: takes local coordinates and adds quads, with the place, tint and clip that the node has
/// inherited, to the frame.
class Canvas {
 public:
  explicit Canvas(DrawList& frame) : frame_(&frame) {}

  /// The canvas of a child whose coordinates `toParent` maps to this one's.
  Canvas enter(const Node& child, const Transform& toParent) const;
  /// Keeps all that follows inside the upright box around `box`.
  void clipTo(const Rect& box);
  /// The same in place of the inherited clip and the edges of the screen.
  void replaceClip(const Rect& box) { clip_ = transform_.bounds(box); }
  void transformBy(const Transform& inner) { transform_ = transform_ * inner; }
  bool isGrey() const { return grey_; }
  /// Whether nothing drawn here could be seen.
  bool isBlank() const { return color_.a == 0 || (clip_ && clip_->empty()); }

  void fill(const Rect& box, Color color);
  /// Stretches the picture over the box; a nine-slice frame keeps its borders.
  void picture(const NamedPicture& picture, const Rect& box);
  void picture(const Picture& picture, const Rect& box, Color tint = kWhite);
  /// `origin` is the bottom left of the text's measured size.
  void text(const TextImage& text, Vec2 origin = {});
  /// `source` counts from the texture's top left.
  void quad(const TexturePtr& texture, const Rect& source, const Rect& box, Color tint = kWhite);

 private:
  void nineSlice(const Picture& picture, const Rect& box, Color tint);

  DrawList* frame_;
  Transform transform_;
  Color color_;
  std::optional<Rect> clip_;
  Blend blend_ = Blend::kNormal;
  bool grey_ = false;
};

}  // namespace tripod
