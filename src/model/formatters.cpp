/*
 * Formats durations, levels, ratios and large numbers as display text. Durations are split by two
 * helpers that round down, so that negative ones keep two-digit minutes and seconds.
 */
#include "model/formatters.h"

#include <fmt/core.h>
#include <cmath>

#include "base/numbers.h"

namespace tripod {
namespace {

constexpr double kWan = 10000;

/// The remainder of a division by 60, never negative.
Seconds sixtieths(Seconds value) {
  // The remainder of -1 is -1 in C++; adding 60 and reducing again makes it 59.
  return (value % 60 + 60) % 60;
}
Seconds sixties(Seconds value) {
  // Taking the remainder off first makes the division exact and rounds down: -1 gives -1, so
  // numberToTime(-1) reads "-1:59:59".
  return (value - sixtieths(value)) / 60;
}

std::string inWanFrom(double threshold, double number) {
  if (number < threshold) return numberToText(number);
  // Whole multiples lose the decimal: 20000 becomes "2万", while 12345 becomes "1.2万".
  if (std::fmod(number, kWan) == 0) return numberToText(number / kWan) + "万";
  return fmt::format("{:.1f}万", number / kWan);
}

}  // namespace

std::string numberToTime(Seconds seconds) {
  const Seconds minutes = sixties(seconds);
  return fmt::format("{}:{:02}:{:02}", sixties(minutes), sixtieths(minutes), sixtieths(seconds));
}

std::string numberToMinute(Seconds seconds) {
  const Seconds minutes = sixties(seconds);
  return fmt::format("{}小时{:02}分", sixties(minutes), sixtieths(minutes));
}

std::string levelText(int level) {
  return fmt::format("Lv.{}", level);
}

std::string ratioText(Amount part, Amount whole) {
  return fmt::format("{}/{}", part, whole);
}

std::string numberFormat(double number) {
  return inWanFrom(100 * kWan, number);
}

std::string numberFormat1(double number) {
  return inWanFrom(kWan, number);
}

}  // namespace tripod
