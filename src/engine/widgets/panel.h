#pragma once

#include "engine/named_picture.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// A box that groups widgets, with an optional colour and background picture. Anchored at its bottom left.
class Panel : public Widget {
 public:
  explicit Panel(Stage& stage, Size size = {}, Color color = kTransparent);

  using Widget::setImage;

  /// Its alpha dims the fill alone, where the opacity would dim the children too.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  std::string image() const override { return background_.name(); }
  /// Stretched or nine-sliced over the panel; empty for none.
  void setImage(std::string_view picture) override;

  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<Panel>(*this); }
  void draw(Canvas& canvas) const override;

 private:
  Color color_;
  NamedPicture background_;
};

}  // namespace tripod
