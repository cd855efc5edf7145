#pragma once

#include <optional>

#include "shell/popup.h"

namespace tripod {

enum class Answer { kOk, kCancel, kClose };

struct Message {
  std::optional<std::string> text;
  /// Called once the box has closed. Without it the box only has its close buttons.
  std::function<void(Answer)> callback;
  std::string ok_img = "btn_text_ok.png";
  std::string cancel_img = "btn_text_cancel.png";
  /// What the player lacks. Unless it is empty, it is shown and OK is disabled.
  std::string condition;
  /// Called once the box has closed, without bringing the OK and cancel buttons.
  std::function<void()> onClosed;
  int z = z_order::kPopup;
};

/// A `Message::callback` that acts on OK alone.
std::function<void(Answer)> whenOk(std::function<void()> action);

/// The one dialog for errors, notices and questions, as tall as its text. While it is displayed, further messages are
/// dropped.
class MessageBox final : public Popup {
 public:
  explicit MessageBox(Client& client);

  /// Shows the error table's text for the code, else the message's own, else the unknown-error text.
  bool show(int code, Message message = {});
  /// Returns whether the message is shown.
  bool showText(Message message);

 private:
  void arrangeButtons();
  /// Makes the frame as tall as its text needs, between its title and its buttons.
  void fitToText();
  void onClosed() override;

  Message message_;
  Answer answer_ = Answer::kClose;
};

}  // namespace tripod
