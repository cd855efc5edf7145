#pragma once

#include <initializer_list>

#include "shell/popup.h"

namespace tripod {

/// A popup of the start screen. It opens one frame after it is asked to, unless it is displayed then, closing or not.
class AccountPopup : public Popup {
 public:
  using Popup::Popup;

 protected:
  /// Calls `fill` when the popup has opened. Ignored while it is displayed, also while it closes.
  void openSoon(std::function<void()> fill);
  /// Makes a touch empty each of these text fields.
  void clearOnTouch(std::initializer_list<const char*> fields) const;
  std::string entered(std::string_view field) const { return find(field).text(); }
  /// Whether `tf_password` is filled in and `tf_password_2` repeats it.
  bool hasRepeatedPassword() const;
};

}  // namespace tripod
