#pragma once

#include <string_view>

#include "data/units.h"

namespace tripod {

inline constexpr Seconds kSecondsPerHour = 3600;
inline constexpr Seconds kSecondsPerDay = 86400;

/// A moment as the device's time zone reads it.
struct CalendarTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  /// Sunday 0.
  int weekday = 0;
};

CalendarTime calendarOf(Seconds moment);
Seconds momentOf(const CalendarTime& time);
/// 00:00:00 of the moment's day.
Seconds midnightOf(Seconds moment);
/// "hour:minute:second" on the day of `moment`.
Seconds timeOnDayOf(Seconds moment, std::string_view timeOfDay);
/// The moment written as "year-month-day hour:minute:second"; missing pieces count as 0.
Seconds GetTimeTableByString(std::string_view text);

}  // namespace tripod
