/*
 * Keeps a set of check boxes exclusive: a tap on a box or its caption goes through `select`, which
 * sets every box anew, and only then reaches the listener.
 */
#include "common/controls/check_box_group.h"

#include "engine/widgets/check_box.h"

namespace tripod {

void CheckBoxGroup::attach(Widget& ui, const std::vector<std::string>& names, const std::function<void(int)>& onSelect,
                           int first) {
  boxes_.clear();
  for (const std::string& name : names) {
    CheckBox& box = *boxes_.emplace_back(share(ui.find<CheckBox>(name)));
    const auto choose = [this, onSelect, option = static_cast<int>(boxes_.size())] {
      select(option);
      if (onSelect) onSelect(option);
    };
    // The new state is ignored, so tapping the selected box selects it again instead of leaving
    // none.
    box.onChange([choose](bool) { choose(); });
    for (const auto& child : box.children()) {
      if (auto* caption = dynamic_cast<Widget*>(child.get())) caption->onTap(choose);
    }
  }
  select(first);
}

void CheckBoxGroup::select(int option) {
  selected_ = option;
  for (int index = 0; index < std::ssize(boxes_); ++index) boxes_[index]->setSelected(index + 1 == option);
}

}  // namespace tripod
