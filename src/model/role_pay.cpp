#include "model/role_pay.h"

#include <cmath>

#include "base/numbers.h"
#include "data/fields.h"
#include "model/calendar.h"

namespace tripod {

Amount ingotsFor(double money) {
  return clampToInt64(std::round(money * kIngotsPerMoney));
}

int wheelTurnsOf(int offer) {
  return Table<int>{1, 5}[offer];
}

int PayInfo::monthCardDay(Seconds now) const {
  // Rounded, since a change of the clocks makes a day an hour longer or shorter.
  return clampToInt(std::round(static_cast<double>(midnightOf(now) - midnightOf(month_start)) / kSecondsPerDay));
}

void PayInfo::fields(Fields& f) {
  f("pay_first", pay_first)("stone", stone)("stone_get", stone_get)("month_start", month_start);
  f("month_value", month_value)("month_get", month_get)("pan_times", pan_times)("use_pan_times", use_pan_times);
}

}  // namespace tripod
