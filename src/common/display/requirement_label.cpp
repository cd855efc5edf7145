/*
 * Shows held against needed, in the short colour only below the need: 5 of 5 is already met.
 */
#include "common/display/requirement_label.h"

#include "engine/widgets/widget.h"
#include "model/formatters.h"

namespace tripod {

void showRequirement(Widget& label, Amount held, Amount needed, Color met) {
  label.setText(ratioText(held, needed));
  label.setTextColor(held < needed ? kShortColor : met);
}

}  // namespace tripod
