#pragma once

#include <string>

#include "data/units.h"

namespace tripod {

/// "25:01:01". A negative time has a negative hour and positive minutes and seconds.
std::string numberToTime(Seconds seconds);
/// "1小时05分"
std::string numberToMinute(Seconds seconds);
/// "Lv.12"
std::string levelText(int level);
/// "3/10"
std::string ratioText(Amount part, Amount whole);
/// In units of "万" from 1,000,000 up.
std::string numberFormat(double number);
/// In units of "万" from 10,000 up.
std::string numberFormat1(double number);

}  // namespace tripod
