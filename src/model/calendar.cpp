/*
 * Converts between moments in seconds and calendar fields in the device's time zone. Texts take
 * the same road: they are cut into numbers, which fill a `CalendarTime` for `momentOf`.
 */
#include "model/calendar.h"

#include <algorithm>
#include <ctime>

#include "data/number_list.h"

namespace tripod {
namespace {

constexpr int kTmBaseYear = 1900;

// With both marks turned into spaces, one number list covers dates and times: "2024-5-1 12:0:0"
// gives 2024, 5, 1, 12, 0, 0.
NumberList piecesOf(std::string_view dateOrTime) {
  std::string text(dateOrTime);
  std::ranges::replace_if(
      text, [](char mark) { return mark == '-' || mark == ':'; }, ' ');
  return NumberList::parse(text);
}

}  // namespace

CalendarTime calendarOf(Seconds moment) {
  const std::time_t time = moment;
  std::tm t{};
  localtime_r(&time, &t);
  return {t.tm_year + kTmBaseYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

// The weekday is ignored. A `tm_isdst` of -1 makes `mktime` work out daylight saving itself, and
// fields out of range carry over: 32 January becomes 1 February.
Seconds momentOf(const CalendarTime& time) {
  std::tm t{.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - kTmBaseYear,
            .tm_isdst = -1};
  return std::mktime(&t);
}

Seconds midnightOf(Seconds moment) {
  return timeOnDayOf(moment, "0:0:0");
}

// Going through calendar fields, rather than adding seconds to midnight, keeps the clock time
// right on days that daylight saving lengthens or shortens.
Seconds timeOnDayOf(Seconds moment, std::string_view timeOfDay) {
  const CalendarTime date = calendarOf(moment);
  const NumberList time = piecesOf(timeOfDay);
  return momentOf({date.year, date.month, date.day, time.at(1), time.at(2), time.at(3)});
}

Seconds GetTimeTableByString(std::string_view text) {
  const NumberList pieces = piecesOf(text);
  return momentOf({pieces.at(1), pieces.at(2), pieces.at(3), pieces.at(4), pieces.at(5), pieces.at(6)});
}

}  // namespace tripod
