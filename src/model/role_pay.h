#pragma once

#include "data/flag_string.h"
#include "data/units.h"

namespace tripod {

class Fields;

/// What an order buys.
enum class OrderType { kMonthCard, kIngots, kWheelTurns };

inline constexpr int kIngotsPerMoney = 10;
inline constexpr int kMonthCardDays = 30;
/// What a month card pays each day before its wheel has raised that.
inline constexpr Amount kMonthCardIngots = 80;

/// What a sum of money counts as, in ingots and in VIP experience.
Amount ingotsFor(double money);
/// The turns that a row of `config.buy_pan_times` buys.
int wheelTurnsOf(int offer);

struct PayInfo {
  /// The ingot packages bought at least once, each at its position in `config.pay_list` less one.
  FlagString pay_first;
  /// Ingots bought since the last bonus claim; not counted while `stone_get` is set.
  Amount stone = 0;
  int stone_get = 0;
  /// The month card: when it was bought (0: never), its daily ingots and the days claimed.
  Seconds month_start = 0;
  Amount month_value = 0;
  FlagString month_get;
  /// Wheel turns held and used.
  int pan_times = 0;
  int use_pan_times = 0;

  /// The calendar days since the month card was bought.
  int monthCardDay(Seconds now) const;
  bool monthCardRuns(Seconds now) const { return month_start > 0 && monthCardDay(now) < kMonthCardDays; }
  bool monthCardClaimable(Seconds now) const { return monthCardRuns(now) && !month_get.isSet(monthCardDay(now) + 1); }
  void fields(Fields& f);
};

/// The top-up state.
struct RolePay {
  PayInfo info;
};

}  // namespace tripod
