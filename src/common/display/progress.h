#pragma once

#include <string_view>

#include "data/units.h"

namespace tripod {

class Widget;
struct CurveStanding;

/// Fills the bar of that name in whole percents and writes "reached/needed" into `lbl_exp`.
void showProgress(const Widget& holder, std::string_view bar, Amount reached, Amount needed);

/// The same for a standing on a curve of levels: "total/next", or "total/max" and a full bar at the top.
void showStanding(const Widget& holder, std::string_view bar, const CurveStanding& standing);

/// A gift's button, enabled once the gift is `due`, or in its place the mark that it has been claimed.
void showClaim(Widget& button, Widget& mark, bool claimed, bool due);

}  // namespace tripod

namespace tripod {

struct MountStanding;

/// The same for a mount's level: "exp/need", or "exp/max" and a full bar at the top.
void showMountStanding(const Widget& holder, std::string_view bar, const MountStanding& standing);

}  // namespace tripod
