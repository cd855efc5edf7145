/*
 * Drives a row of numbered buttons: attaching collects them and forgets the current tab, and
 * selecting disables the chosen one while enabling the rest.
 */
#include "common/controls/tab_strip.h"

#include <utility>

#include "engine/widgets/widget.h"

namespace tripod {

void TabStrip::attach(Widget& ui, const std::function<void(int)>& onTap, std::string_view prefix, int first) {
  buttons_.clear();
  first_ = first;
  current_ = kNone;
  // Stops at the first missing number, so buttons after a gap stay unwired.
  for (int tab = first; Widget* button = ui.tryFind(std::string(prefix) + std::to_string(tab)); ++tab) {
    button->onTap([onTap, tab] { onTap(tab); });
    buttons_.push_back(share(*button));
  }
}

bool TabStrip::select(int tab) {
  for (int index = 0; index < std::ssize(buttons_); ++index) buttons_[index]->setEnabled(first_ + index != tab);
  return std::exchange(current_, tab) != tab;
}

}  // namespace tripod
