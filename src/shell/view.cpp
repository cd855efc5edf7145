/*
 * Ties what a view starts to the life of its widgets: timers go to the stage's scheduler together
 * with `scope_`, and `discard` ends that scope before it removes the widgets. `ui` throws until
 * `build` has run, and a second `build` discards the earlier widgets first.
 */
#include "shell/view.h"

#include <stdexcept>

#include "engine/stage.h"
#include "shell/message_box.h"

namespace tripod {

Widget& View::ui() const {
  if (!ui_) throw std::logic_error(std::string(typeid(*this).name()) + " has no widgets just now");
  return *ui_;
}

Timer View::every(double seconds, std::function<void()> callback) const {
  return stage().scheduler().every(scope_, seconds, std::move(callback));
}

Timer View::after(double seconds, std::function<void()> callback) const {
  return stage().scheduler().after(scope_, seconds, std::move(callback));
}

Timer View::eachFrame(std::function<void()> callback) const {
  return stage().scheduler().eachFrame(scope_, std::move(callback));
}

void View::sendWhenFree(const std::function<bool()>& send) const {
  constexpr double kPauseSeconds = 0.25;
  // The retry is a timer of the scope, so the polling stops once the widgets go.
  if (!send()) after(kPauseSeconds, [this, send] { sendWhenFree(send); });
}

void View::confirm(std::string text, std::function<void()> onOk) const {
  messagebox().showText({.text = std::move(text), .callback = whenOk(bind(std::move(onOk)))});
}

Widget& View::build(std::string_view layout, Node& parent) {
  if (ui_) discard();
  ui_ = stage().layouts().load(layout);
  return parent.addChild(ui_);
}

void View::discard() {
  endScope();
  // `ui_` is already null while the widgets are being removed.
  if (const auto widgets = std::exchange(ui_, nullptr)) widgets->removeFromParent();
}

}  // namespace tripod
