#pragma once

#include <functional>
#include <string>

#include "engine/named_picture.h"
#include "engine/text_layout.h"
#include "engine/widgets/input_widget.h"

namespace tripod {

/// A box to type in, anchored at its centre. A tap begins editing; Enter, the back key or a touch elsewhere ends it.
/// A disabled field shows its text and cannot be edited.
class TextField : public InputWidget {
 public:
  explicit TextField(Stage& stage);

  using Widget::setImage;
  using Widget::setText;
  using Widget::setTextColor;

  /// Without what the input method is still composing.
  std::string text() const override;
  /// Puts the caret at the end. Sends no event, and is not cut to the limit.
  void setText(std::string_view text) override;
  /// As it is drawn: masked, and with the composition at the caret.
  std::string shownText() const;
  void setTextColor(Color color) override;
  /// The background, stretched or nine-sliced.
  std::string image() const override { return background_.name(); }
  void setImage(std::string_view picture) override;

  /// In characters; 0 for no limit.
  void setMaxLength(int characters) { maxLength_ = characters; }
  void setMasked(bool masked);

  bool isEditing() const;
  void beginEditing();
  void endEditing();
  void onBegan(std::function<void()> handler) { beganHandler_.set(std::move(handler)); }
  void onEnded(std::function<void()> handler) { endedHandler_.set(std::move(handler)); }

  void setSize(Size size) override;
  void readLayout(LayoutProperties& properties) override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<TextField>(*this); }
  void draw(Canvas& canvas) const override;
  void handleTouch(const Touch& touch) override;

  void focusChanged(bool focused) override;
  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressKey(Key key) override;

 private:
  Rect textBox() const;
  void arrange();
  void arrangeCells(std::string_view shown, const TextStyle& style);
  void drawEditingMarks(Canvas& canvas) const;
  std::size_t caretNearest(Vec2 local) const;

  std::u32string characters_;
  std::u32string composition_;
  std::size_t caret_ = 0;
  int maxLength_ = 0;
  bool masked_ = false;
  Handler<> beganHandler_;
  Handler<> endedHandler_;

  std::string placeholder_;
  TextStyle style_;
  std::optional<Color> placeholderColor_;
  NamedPicture background_;
  double padding_;

  TextImage image_;
  Vec2 origin_;              ///< Of the image in the field.
  std::vector<Rect> cells_;  ///< Of each shown character in the image, and an empty one after the last.
  double slide_ = 0;         ///< How far the text has moved left to keep the caret in sight.
  double changedAt_ = 0;
};

}  // namespace tripod
