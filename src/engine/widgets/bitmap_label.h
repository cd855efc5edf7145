#pragma once

#include "engine/widgets/widget.h"

namespace tripod {

struct BitmapFont;

/// One line in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Widget {
 public:
  explicit BitmapLabel(Stage& stage, std::string_view font = {}, std::string_view text = {});

  using Widget::setText;

  /// "dec_hp" is the font "fonts/dec_hp.json".
  void setFont(std::string_view font);
  std::string text() const override { return text_; }
  void setText(std::string_view text) override;
  /// Extra points between characters; may be negative.
  void setSpacing(double spacing);

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<BitmapLabel>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  void arrange();

  std::shared_ptr<const BitmapFont> font_;
  std::string text_;
  std::vector<Rect> glyphs_;
  double spacing_ = 0;
};

}  // namespace tripod
