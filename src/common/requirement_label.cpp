/*
 * Writes "held/needed" and colours it; an exact match counts as met, so 5/5 takes `met` and 4/5
 * `kShortColor`.
 */
#include "common/requirement_label.h"

#include "engine/widgets/widget.h"

namespace tripod {

void showRequirement(Widget& label, Amount held, Amount needed, Color met) {
  label.setText(std::to_string(held) + "/" + std::to_string(needed));
  label.setTextColor(held < needed ? kShortColor : met);
}

}  // namespace tripod
