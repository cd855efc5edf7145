/*
 * Applies the layout properties that widgets share and passes touches on to a widget's own
 * response and its handlers. The setters for text and picture throw here, so a kind that has
 * either overrides them. Properties missing from a layout leave the widget's present values alone.
 */
#include "engine/widgets/widget.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/json.h"
#include "engine/layout_properties.h"

namespace tripod {
namespace {

std::optional<Vec2> readAnchor(LayoutProperties& properties) {
  if (!properties.value("anchor").isText()) return properties.point("anchor");
  const int place = *properties.choice<int>(
      "anchor", {"bottom_left", "bottom", "bottom_right", "left", "center", "right", "top_left", "top", "top_right"});
  // The order of the names is the arithmetic: rows of three from the bottom up. "center" is 4,
  // giving {1, 1} / 2, the middle; "top_right" is 8, giving {1, 1}.
  return Vec2{place % 3, place / 3} / 2;
}

[[noreturn]] void throwLacking(const Widget& widget, std::string_view what) {
  throw std::runtime_error(fmt::format("the widget \"{}\" shows no {}", widget.name(), what));
}

}  // namespace

void Widget::setText(std::string_view) {
  throwLacking(*this, "text");
}

void Widget::setTextColor(Color) {
  throwLacking(*this, "text");
}

void Widget::setImage(std::string_view) {
  throwLacking(*this, "picture");
}

void Widget::readLayout(LayoutProperties& properties) {
  if (const auto name = properties.text("name")) setName(*name);
  if (const auto tag = properties.integer("tag")) setTag(*tag);
  if (const auto z = properties.integer("z")) setZ(*z);
  // The offset is added to the present position when there is no "at".
  setPosition(properties.point("at").value_or(position()) + properties.point("offset").value_or(Vec2{}));
  if (const auto anchor = readAnchor(properties)) setAnchor(*anchor);
  if (const auto size = properties.size("size")) setSize(*size);
  if (const auto scale = properties.scale("scale")) setScale(scale->x, scale->y);
  if (const auto rotation = properties.number("rotation")) setRotation(*rotation);
  if (const auto visible = properties.flag("visible")) setVisible(*visible);
  if (const auto opacity = properties.integer("opacity")) setOpacity(*opacity);
  if (const auto tint = properties.color("tint")) setTint(*tint);
  if (const auto grey = properties.flag("grey")) setGrey(*grey);
  if (const auto additive = properties.flag("additive")) setAdditive(*additive);
  if (const auto clip = properties.flag("clip")) setClipping(*clip);
  if (const auto enabled = properties.flag("enabled")) setEnabled(*enabled);
  if (const auto touchable = properties.flag("touchable")) setTouchable(*touchable);
  if (const auto swallow = properties.flag("swallow")) setSwallowTouches(*swallow);
}

void Widget::setPressed(bool pressed) {
  // `exchange` yields the old value, so `pressedChanged` runs for a real change and already sees
  // the new state.
  if (std::exchange(pressed_.value, pressed) != pressed) pressedChanged();
}

void Widget::receive(const Touch& touch) {
  handleTouch(touch);
  touchHandler_(touch);
  // A canceled touch is no tap.
  if (touch.phase == TouchPhase::kEnded) tapHandler_();
}

}  // namespace tripod
