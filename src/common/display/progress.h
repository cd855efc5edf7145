#pragma once

#include <string_view>

#include "data/units.h"

namespace tripod {

class Widget;

/// Fills the bar of that name in whole percents and writes "reached/needed" into `lbl_exp`.
void showProgress(const Widget& holder, std::string_view bar, Amount reached, Amount needed);

/// A gift's button, enabled once the gift is `due`, or in its place the mark that it has been claimed.
void showClaim(Widget& button, Widget& mark, bool claimed, bool due);

}  // namespace tripod
