#pragma once

#include "engine/input.h"
#include "engine/widgets/widget.h"

namespace tripod {

/// A widget that gets the keyboard while it has the stage's focus.
class InputWidget : public Widget {
 public:
  using Widget::Widget;

 protected:
  friend class Stage;

  virtual void focusChanged(bool focused) = 0;
  virtual void insertText(std::string_view text) = 0;
  /// What the input method has composed so far; empty when it is done.
  virtual void setComposition(std::string_view text) = 0;
  /// Any key but back, which takes the focus away.
  virtual void pressKey(Key key) = 0;
};

}  // namespace tripod
