/*
 * Writes progress figures into a bar and `lbl_exp`, and switches a gift between its button and its
 * claimed mark. Plain amounts are worked out here, while standings on a curve bring their own
 * percentage and text.
 */
#include "common/display/progress.h"

#include <cmath>

#include "engine/widgets/widget.h"
#include "model/exp_curve.h"
#include "model/formatters.h"

namespace tripod {

void showProgress(const Widget& holder, std::string_view bar, Amount reached, Amount needed) {
  const double share = needed > 0 ? static_cast<double>(reached) / static_cast<double>(needed) : 0;
  // Rounded down so that the bar is not full too early: 199 of 200 gives 99.
  holder.setPercent(bar, std::floor(share * 100));
  holder.setText("lbl_exp", ratioText(reached, needed));
}

void showStanding(const Widget& holder, std::string_view bar, const CurveStanding& standing) {
  holder.setPercent(bar, standing.percent());
  holder.setText("lbl_exp", standing.text());
}

void showClaim(Widget& button, Widget& mark, bool claimed, bool due) {
  mark.setVisible(claimed);
  button.setVisible(!claimed);
  // A gift that is neither claimed nor due keeps its button in view, but disabled.
  button.setEnabled(!claimed && due);
}

}  // namespace tripod

namespace tripod {

void showMountStanding(const Widget& holder, std::string_view bar, const MountStanding& standing) {
  holder.setPercent(bar, standing.percent());
  holder.setText("lbl_exp", standing.text());
}

}  // namespace tripod
