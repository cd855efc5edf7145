#pragma once

#include "engine/named_picture.h"
#include "engine/text_layout.h"
#include "engine/widgets/widget.h"

namespace tripod {

class Label;

/// A picture to tap, anchored at its centre and sized like an image view. It zooms while pressed. Disabled, it shows
/// its disabled picture or, without one, turns grey with everything on it.
class Button : public Widget {
 public:
  explicit Button(Stage& stage, std::string_view picture = {});

  using Widget::setEnabled;
  using Widget::setImage;
  using Widget::setText;
  using Widget::setTextColor;

  /// The picture that shows now.
  std::string image() const override { return shownPicture().name(); }
  void setImage(std::string_view picture) override;
  void setDisabledImage(std::string_view picture);
  /// 1 for none.
  void setPressedZoom(double zoom) { pressedZoom_ = zoom; }
  void setEnabled(bool enabled) override;

  /// The text caption is the child "caption", made when first needed; it shrinks to fit the button.
  Label& caption();
  std::string text() const override;
  void setText(std::string_view text) override;
  void setTextColor(Color color) override;
  /// A picture as the caption, in the child "caption_image". Each kind of caption hides the other.
  void setCaptionImage(std::string_view picture);

  void setSize(Size size) override;
  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<Button>(*this); }
  void draw(Canvas& canvas) const override;
  void pressedChanged() override;
  virtual const NamedPicture& shownPicture() const;

 private:
  static constexpr double kDefaultPressedZoom = 1.06;

  Node* ownChild(std::string_view name) const;
  void placeCaptions();

  NamedPicture normal_;
  NamedPicture disabled_;
  double pressedZoom_ = kDefaultPressedZoom;
  TextStyle captionStyle_{.align = TextAlign::kCenter};
  Vec2 captionOffset_;
};

}  // namespace tripod
