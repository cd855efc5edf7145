#include "shell/message_box.h"

#include "base/log.h"
#include "data/tables.h"

namespace tripod {

std::function<void(Answer)> whenOk(std::function<void()> action) {
  return [action = std::move(action)](Answer answer) {
    if (answer == Answer::kOk) action();
  };
}

MessageBox::MessageBox(Client& client) : Popup(client, "brisko/messagebox_1.json") {}

bool MessageBox::show(int code, Message message) {
  message.text = tables().errorText(code, message.text);
  return showText(std::move(message));
}

bool MessageBox::showText(Message message) {
  if (!message.text || !open()) return false;
  message_ = std::move(message);
  answer_ = Answer::kClose;
  setZ(message_.z);

  ui().setText("lbl_msg", *message_.text);
  ui().setText("lbl_condition", message_.condition);
  ui().setImage("ImageView_9305", message_.ok_img);
  ui().setImage("ImageView_9306", message_.cancel_img);
  arrangeButtons();
  return true;
}

void MessageBox::arrangeButtons() {
  const bool unmet = !message_.condition.empty();
  const bool asks = unmet || message_.callback;
  ui().setVisible("lbl_condition", unmet);
  ui().setVisible("btn_close_1", !asks);
  ui().setEnabled("btn_ok", !unmet);

  for (const auto& [name, answer] : {std::pair{"btn_ok", Answer::kOk}, {"btn_cancel", Answer::kCancel}}) {
    ui().setVisible(name, asks);
    ui().onTap(name, [this, answer] {
      answer_ = answer;
      hide();
    });
  }
}

void MessageBox::onClosed() {
  const Message closed = std::exchange(message_, {});
  if (closed.callback) log().guard([&] { closed.callback(answer_); });
  if (closed.onClosed) log().guard(closed.onClosed);
  signals().emit(PopupClosed{});
  announce("messagebox_close");
}

}  // namespace tripod
