/*
 * Divides the cover into a grid of cells with one flag each. A touch clears the cells near the
 * finger's path, drawing shows the picture only where cells remain, and the listener is called
 * only when the cleared share has grown.
 */
#include "engine/widgets/eraser_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/stage.h"
#include "engine/touch.h"

namespace tripod {
namespace {

constexpr double kCell = 10;
constexpr double kBrushRadius = 34;
/// A stroke is cleared in steps no longer than this, so that a fast finger leaves no gaps.
constexpr double kStep = 8;

}  // namespace

EraserLayer::EraserLayer(Stage& stage, Size size, const std::string& picture, Progress progress)
    : Widget(stage), picture_(stage.pictures().get(picture)), progress_(std::move(progress)) {
  setSize(size);
  setAnchor({0.5, 0.5});
  // Rounding up gives the last strip a cell of its own: a width of 95 makes 10 columns. At least
  // one column and one row keep `draw` from dividing by zero.
  columns_ = std::max(1, static_cast<int>(std::ceil(size.width / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(size.height / kCell)));
  cleared_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false);
  onTouch([this](const Touch& touch) { rub(touch); });
}

void EraserLayer::rub(const Touch& touch) {
  // The progress callback may let go of this layer, so a share is held until the method returns.
  const auto keptAlive = share(*this);
  const double before = clearedPercent();
  const Vec2 point = toLocal(touch.point);
  if (touch.phase == TouchPhase::kMoved) {
    const Vec2 from = toLocal(touch.previous);
    // A move of 20 points takes 3 steps of about 6.7. The minimum of one avoids a division by zero
    // when the finger has not moved.
    const int steps = std::max(1, static_cast<int>(std::ceil((point - from).length() / kStep)));
    for (int step = 1; step <= steps; ++step) clearAround(from + (point - from) * (step / static_cast<double>(steps)));
  } else if (touch.phase == TouchPhase::kBegan) {
    clearAround(point);
  }
  const double after = clearedPercent();
  if (after > before && progress_) progress_(after);
}

void EraserLayer::clearAround(Vec2 point) {
  // The box only narrows the search, and the distance decides. With the finger at x = 100, columns
  // 6 to 13 are tried, but column 6 has its centre at 65, 35 points away, and stays.
  const int firstColumn = std::max(0, static_cast<int>((point.x - kBrushRadius) / kCell));
  const int lastColumn = std::min(columns_ - 1, static_cast<int>((point.x + kBrushRadius) / kCell));
  const int firstRow = std::max(0, static_cast<int>((point.y - kBrushRadius) / kCell));
  const int lastRow = std::min(rows_ - 1, static_cast<int>((point.y + kBrushRadius) / kCell));
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const Vec2 centre{(column + 0.5) * kCell, (row + 0.5) * kCell};
      if ((centre - point).length() <= kBrushRadius) cleared_[cellOf(column, row)] = true;
    }
  }
}

bool EraserLayer::isOnScreen(int column, int row) const {
  // A cell counts as on the screen by its centre alone, in world coordinates, so the share also
  // depends on where the cover lies.
  const Vec2 centre = toWorld({(column + 0.5) * kCell, (row + 0.5) * kCell});
  return centre.x >= 0 && centre.y >= 0 && centre.x < kDesignSize.width && centre.y < kDesignSize.height;
}

double EraserLayer::clearedPercent() const {
  int shown = 0;
  int cleared = 0;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (!isOnScreen(column, row)) continue;
      ++shown;
      if (cleared_[cellOf(column, row)]) ++cleared;
    }
  }
  // With no cell on the screen there is nothing left to rub, which counts as done and avoids
  // dividing by zero.
  return shown == 0 ? 100 : 100.0 * cleared / shown;
}

void EraserLayer::draw(Canvas& canvas) const {
  if (!picture_) return;
  const Rect& source = picture_.source;
  const double sourceWidth = source.width / columns_;
  const double sourceHeight = source.height / rows_;
  for (int row = 0; row < rows_; ++row) {
    int column = 0;
    while (column < columns_) {
      if (cleared_[cellOf(column, row)]) {
        ++column;
        continue;
      }
      // Neighbouring cells that remain in a row are drawn as one quad, which saves calls.
      const int first = column;
      while (column < columns_ && !cleared_[cellOf(column, row)]) ++column;
      const int run = column - first;
      // The grid counts rows from the bottom and the picture from the top: of 5 rows, grid row 0
      // takes picture row 4.
      const Rect from{source.x + first * sourceWidth, source.y + (rows_ - 1 - row) * sourceHeight, run * sourceWidth,
                      sourceHeight};
      // The last column and row are cut off at the cover's edge: at a width of 95, a full run of
      // 10 cells is drawn 95 wide, not 100.
      const double width = std::min(run * kCell, size().width - first * kCell);
      const double height = std::min(kCell, size().height - row * kCell);
      canvas.quad(picture_.texture, from, {first * kCell, row * kCell, width, height});
    }
  }
}

}  // namespace tripod
