#include "shell/message_box.h"

#include <algorithm>

#include "base/log.h"
#include "data/tables.h"

namespace tripod {
namespace {

/// Heights in the frame, from its bottom: the buttons take what lies below `kButtonsTop`, the condition's line what
/// lies below `kConditionTop`, and the title plate the top `kTitleRoom`.
constexpr double kButtonsTop = 110;
constexpr double kConditionTop = 150;
constexpr double kTitleRoom = 80;
constexpr double kTextMargin = 24;
/// Tall enough for the frame's corners and the title plate over a single line.
constexpr double kLeastHeight = 270;
constexpr double kTitleFromTop = 10;
constexpr double kCloseFromTop = 20;

}  // namespace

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
  fitToText();
  return true;
}

void MessageBox::fitToText() {
  Widget& frame = ui().find("pnl_frame");
  Widget& text = frame.find("lbl_msg");
  const double bottom = (message_.condition.empty() ? kButtonsTop : kConditionTop) + kTextMargin;
  const double room = text.size().height + 2 * kTextMargin;
  const double height = std::min(std::max(kLeastHeight, bottom - kTextMargin + room + kTitleRoom), kDesignSize.height);
  frame.setSize({frame.size().width, height});
  // The text stands in the middle of what lies between the buttons and the title.
  text.setY((bottom - kTextMargin + height - kTitleRoom) / 2);
  frame.find("img_title_plate").setY(height - kTitleFromTop);
  frame.find("btn_close").setY(height - kCloseFromTop);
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
