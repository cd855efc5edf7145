#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/pictures.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// A cover, stretched over its size from a picture, that the finger rubs away. After each stroke that clears more of
/// it, the layer reports the cleared share in percent, 0 to 100. The share is measured over the part of the cover
/// that lies on the screen, since the rest can never be rubbed.
class EraserLayer : public Widget {
 public:
  using Progress = std::function<void(double percent)>;

  /// The cover's centre is its position.
  EraserLayer(Stage& stage, Size size, const std::string& picture, Progress progress);

  double clearedPercent() const;

 protected:
  /// A cover is not copied with its parent.
  std::shared_ptr<Node> cloneSelf() const override { return nullptr; }
  void draw(Canvas& canvas) const override;

 private:
  void rub(const Touch& touch);
  void clearAround(Vec2 point);
  bool isOnScreen(int column, int row) const;
  std::size_t cellOf(int column, int row) const { return static_cast<std::size_t>(row * columns_ + column); }

  Picture picture_;
  Progress progress_;
  int columns_ = 0;
  int rows_ = 0;
  /// By row from the bottom, then column from the left.
  std::vector<bool> cleared_;
};

}  // namespace tripod
