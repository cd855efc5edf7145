#pragma once

#include <optional>

#include "engine/text_layout.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// Reads the keys that describe the look of a text; the absent ones leave `style` as it is.
void readTextStyle(LayoutProperties& properties, TextStyle& style);

/// A text in the game's font, anchored at its centre. `size()` is always the measured one; a wrapping label is as wide
/// as its wrap.
class Label : public Widget {
 public:
  explicit Label(Stage& stage, std::string_view text = {}, double fontSize = TextStyle{}.fontSize,
                 Color color = kWhite);

  using Widget::setText;
  using Widget::setTextColor;

  std::string text() const override { return text_; }
  void setText(std::string_view text) override;

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setTextColor(Color color) override;
  /// A width of 0 takes the outline away.
  void setOutline(double width, Color color = kBlack);
  /// The width at which lines break; 0 breaks only at "\n".
  void setWrap(double width);
  /// A wider text shrinks to this width; 0 for no limit.
  void setMaxWidth(double width);

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<Label>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  void measure();

  std::string text_;
  TextStyle style_;
  double maxWidth_ = 0;
  double shrink_ = 1;
  mutable std::optional<TextImage> rendered_;
  mutable bool renderedGrey_ = false;
};

}  // namespace tripod
