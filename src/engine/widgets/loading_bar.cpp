/*
 * Draws a track that sticks out past the widget by a margin on each side, and over it the
 * inherited picture, clipped to the share that `percent_` and `direction_` give.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {
namespace {

constexpr double kTrackMargin = 3;

}  // namespace

void LoadingBar::setPercent(double percent) {
  percent_ = percent > 0 ? std::min(percent, 100.0) : 0;
}

void LoadingBar::readLayout(LayoutProperties& properties) {
  ImageView::readLayout(properties);
  if (const auto picture = properties.text("track")) track_ = {stage().pictures(), *picture};
  if (const auto percent = properties.number("percent")) setPercent(*percent);
  direction_ = properties.choice<Direction>("direction", {"right", "up"}).value_or(direction_);
}

void LoadingBar::draw(Canvas& canvas) const {
  canvas.picture(track_,
                 {-kTrackMargin, -kTrackMargin, size().width + 2 * kTrackMargin, size().height + 2 * kTrackMargin});
  // Only the copy gets the clip. The picture is still drawn at full size, so a low share cuts it
  // off and does not squeeze it.
  Canvas filled = canvas;
  filled.clipTo(filledBox());
  if (!filled.isBlank()) ImageView::draw(filled);
}

Rect LoadingBar::filledBox() const {
  const Size whole = size();
  // At 25 percent a bar of 200 by 20 gives a share of 50 by 5, of which growing right uses 50 by
  // 20 and growing up 200 by 5.
  const Size share = whole * (percent_ / 100);
  return {{}, direction_ == Direction::kUp ? Size{whole.width, share.height} : Size{share.width, whole.height}};
}

}  // namespace tripod
