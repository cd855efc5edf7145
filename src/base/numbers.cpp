/*
 * Turns text into numbers and back. The lenient readings share one strict parse, take 0 for its
 * failure and then clamp.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace tripod {
namespace {

constexpr double kIntLimit = 1e9;
constexpr double kInt64Limit = 1e15;

double clampMagnitude(double value, double limit) {
  // NaN is caught first because casting it to an integer is undefined; the limits keep the cast in
  // range too.
  return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  text = trim(text);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12a" fails; "inf" and "nan" do parse and are refused here.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double toNumber(std::string_view text) {
  return parseNumber(text).value_or(0);
}
int toInt(std::string_view text) {
  return clampToInt(toNumber(text));
}
std::int64_t toInt64(std::string_view text) {
  return clampToInt64(toNumber(text));
}

int clampToInt(double value) {
  return static_cast<int>(clampMagnitude(value, kIntLimit));
}
std::int64_t clampToInt64(double value) {
  return static_cast<std::int64_t>(clampMagnitude(value, kInt64Limit));
}

std::string numberToText(double value) {
  // Negative zero also equals 0, which keeps "-0" out of the text.
  return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

}  // namespace tripod
