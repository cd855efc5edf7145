/*
 * Keeps the typed text as code points, with a caret index into them and a separate composition
 * that is shown at the caret but not yet part of the text. Changes to the text, caret, mask, size
 * or text colour go through `arrange`, which renders one line, measures a cell per shown
 * character, slides the line until the caret is in the box and restarts the blink. Drawing and
 * placing the caret by touch then work from the stored image, cells and origin. Whether the field
 * is editing is not stored here: it is the stage's focus.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/canvas.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"
#include "engine/widgets/label.h"

namespace tripod {
namespace {

constexpr Size kDefaultSize{300, 52};
constexpr double kDefaultPadding = 12;
// Thickness of the caret and of the line under a composition.
constexpr double kMarkWidth = 2;
constexpr double kBlinkSeconds = 1.1;
constexpr std::uint8_t kPlaceholderAlpha = 120;
constexpr char32_t kMask = U'*';

/// Pasted text may bring line breaks and worse.
std::u32string printable(std::string_view text) {
  // Decoded first, so that the filter sees whole characters. They are dropped and not replaced:
  // "a\nb" becomes "ab".
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
  return characters;
}

/// The least change of `slide` that brings `place` into the view.
double slideToShow(double slide, double place, double view, double length) {
  // With a view of 100 and a length of 250, a caret at 130 moves a slide of 0 to 30; a caret then
  // at 20 moves it back to 20. The inner `max` keeps the clamp's range valid when the text is
  // shorter than the view.
  return std::clamp(std::min(std::max(slide, place - view), place), 0.0, std::max(0.0, length - view));
}

}  // namespace

TextField::TextField(Stage& stage) : InputWidget(stage), padding_(kDefaultPadding) {
  setAnchor({0.5, 0.5});
  setTouchable(true);
  // Also runs the first `arrange`, which gives `cells_` the closing cell that later indexing
  // relies on.
  TextField::setSize(kDefaultSize);
}

std::string TextField::text() const {
  return encodeUtf8(characters_);
}

void TextField::setText(std::string_view text) {
  characters_ = decodeUtf8(text);
  composition_.clear();
  caret_ = characters_.size();
  arrange();
}

std::string TextField::shownText() const {
  std::u32string shown = std::u32string(characters_).insert(caret_, composition_);
  // Masked after the composition is in, so that this is hidden too. The number of characters
  // stays, so caret indexes still fit the cells.
  if (masked_) std::ranges::fill(shown, kMask);
  return encodeUtf8(shown);
}

void TextField::setTextColor(Color color) {
  style_.color = color;
  arrange();
}

void TextField::setImage(std::string_view picture) {
  background_ = NamedPicture(stage().pictures(), picture);
}

void TextField::setMasked(bool masked) {
  masked_ = masked;
  arrange();
}

bool TextField::isEditing() const {
  return stage().focus() == this;
}

void TextField::beginEditing() {
  if (!isEditing()) stage().setFocus(this);
}

void TextField::endEditing() {
  if (isEditing()) stage().setFocus(nullptr);
}

void TextField::setSize(Size size) {
  InputWidget::setSize(size);
  arrange();
}

void TextField::readLayout(LayoutProperties& properties) {
  InputWidget::readLayout(properties);
  readTextStyle(properties, style_);
  if (const auto picture = properties.text("image")) setImage(*picture);
  placeholder_ = properties.text("placeholder").value_or("");
  placeholderColor_ = properties.color("placeholder_color");
  maxLength_ = properties.integer("max_length").value_or(0);
  masked_ = properties.flag("masked").value_or(false);
  padding_ = properties.number("padding").value_or(kDefaultPadding);
  // Comes last because its `arrange` uses the style, placeholder, mask and padding read above.
  setText(properties.text("text").value_or(""));
}

void TextField::draw(Canvas& canvas) const {
  if (background_) canvas.picture(background_, {{}, size()});
  Canvas inside = canvas;
  const Rect box = textBox();
  // Wider than the box by a mark on both sides: a caret at the right end of the view starts at the
  // box's edge and would be cut off.
  inside.clipTo({box.x - kMarkWidth, box.y, box.width + 2 * kMarkWidth, box.height});
  inside.text(image_, origin_);
  if (isEditing()) drawEditingMarks(inside);
}

void TextField::handleTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded) return;
  if (!isEditing()) {
    caret_ = characters_.size();
    return beginEditing();
  }
  // While composing, the cells include characters that are not in `characters_`, so a cell's index
  // would be no valid caret.
  if (!composition_.empty()) return;
  caret_ = caretNearest(toLocal(touch.point));
  arrange();
}

void TextField::focusChanged(bool focused) {
  composition_.clear();
  arrange();
  (focused ? beganHandler_ : endedHandler_)();
}

void TextField::insertText(std::string_view text) {
  std::u32string added = printable(text);
  if (maxLength_ > 0) {
    const auto limit = static_cast<std::size_t>(maxLength_);
    // With a limit of 10 and 8 characters held, 2 more fit. `setText` may have left 12; the `min`
    // then makes the room 0 where the unsigned subtraction would wrap.
    added = added.substr(0, limit - std::min(limit, characters_.size()));
  }
  characters_.insert(caret_, added);
  caret_ += added.size();
  composition_.clear();
  arrange();
}

void TextField::setComposition(std::string_view text) {
  composition_ = printable(text);
  arrange();
}

void TextField::pressKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  switch (key) {
    case Key::kBack:
    case Key::kEnter: return endEditing();
    case Key::kPaste: return insertText(stage().backend().keyboard().clipboard());
    case Key::kBackspace:
      if (caret_ > 0) characters_.erase(--caret_, 1);
      break;
    // At the end of the text this erases nothing, which `erase` permits for a position equal to
    // the size.
    case Key::kDelete: characters_.erase(caret_, 1); break;
    case Key::kLeft:
      if (caret_ > 0) --caret_;
      break;
    case Key::kRight:
      if (caret_ < characters_.size()) ++caret_;
      break;
    case Key::kHome: caret_ = 0; break;
    case Key::kEnd: caret_ = characters_.size(); break;
  }
  // Runs even if the key changed nothing, so the caret is lit again after it.
  arrange();
}

Rect TextField::textBox() const {
  return {padding_, 0, size().width - 2 * padding_, size().height};
}

void TextField::arrange() {
  TextStyle style = style_;
  style.wrap = 0;
  const std::string shown = shownText();
  if (shown.empty()) style.color = placeholderColor_.value_or(style.color.withAlpha(kPlaceholderAlpha));
  image_ = stage().textLayout().render(shown.empty() ? placeholder_ : shown, style);
  // Needs the new `image_`, whose height places the cells.
  arrangeCells(shown, style);

  const Rect box = textBox();
  const Size extent = image_.size;
  // Out of editing the first cell is used, which slides the text back to its beginning.
  const Rect caret = cells_[isEditing() ? caret_ + composition_.size() : 0];
  slide_ = slideToShow(slide_, caret.x, box.width, extent.width);
  // Slack and slide are not both above 0: a box of 276 leaves 176 to share out beside a text of
  // 100, and the slide is then clamped to 0.
  const double slack = std::max(0.0, box.width - extent.width) * shareOfSlackOnTheLeft(style_.align);
  origin_ = {box.x + slack - slide_, (box.height - extent.height) / 2};
  changedAt_ = stage().time();
}

void TextField::arrangeCells(std::string_view shown, const TextStyle& style) {
  TextLayout& layout = stage().textLayout();
  const double height = layout.linePitch(style) - style.lineSpacing;
  cells_.clear();
  Rect pen{0, image_.size.height - height, 0, height};
  for (const char32_t character : decodeUtf8(shown)) {
    cells_.emplace_back(pen.x, pen.y, layout.advance(character, style), height);
    pen.x = cells_.back().right();
  }
  // The closing cell has no width. It is where the caret stands after the last character, and it
  // keeps `cells_` from being empty.
  cells_.push_back(pen);
}

void TextField::drawEditingMarks(Canvas& canvas) const {
  const std::size_t end = caret_ + composition_.size();
  for (std::size_t index = caret_; index < end; ++index) {
    canvas.fill({origin_ + cells_[index].origin(), {cells_[index].width, kMarkWidth}}, style_.color);
  }
  // Lit for the first half of a cycle: at 0.3 seconds after the last change it shows, at 0.8 not,
  // at 1.2 again.
  if (std::fmod(stage().time() - changedAt_, kBlinkSeconds) > kBlinkSeconds / 2) return;
  canvas.fill({origin_ + cells_[end].origin(), {kMarkWidth, cells_[end].height}}, style_.color);
}

std::size_t TextField::caretNearest(Vec2 local) const {
  const auto distance = [x = local.x - origin_.x](const Rect& cell) { return std::abs(cell.x - x); };
  // The nearest left edge wins: with cells at 0, 10 and 20, a tap at 14 gives 1 and one at 16
  // gives 2.
  return static_cast<std::size_t>(std::ranges::min_element(cells_, {}, distance) - cells_.begin());
}

}  // namespace tripod
