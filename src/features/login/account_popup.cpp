/*
 * Gives the account popups their common steps: opening on the next frame, emptying fields on touch
 * and comparing a repeated password.
 */
#include "features/login/account_popup.h"

#include "engine/stage.h"

namespace tripod {

void AccountPopup::openSoon(std::function<void()> fill) {
  stage().scheduler().nextFrame(lifetime(), [this, fill = std::move(fill)] {
    // Filling waits for open() to succeed, so a popup still on display keeps its contents.
    if (open()) fill();
  });
}

void AccountPopup::clearOnTouch(std::initializer_list<const char*> fields) const {
  for (const char* field : fields) find(field).onTouch([this, field](const Touch&) { ui().setText(field, ""); });
}

bool AccountPopup::hasRepeatedPassword() const {
  return !entered("tf_password").empty() && entered("tf_password") == entered("tf_password_2");
}

}  // namespace tripod
