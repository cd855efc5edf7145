#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tripod {

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// Lenient readings: text that is no number is 0.
double toNumber(std::string_view text);
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);

/// Drop the fraction of any double, NaN being 0. The limits leave room to add and scale results without overflow:
/// a billion for `int`, so stamps and totals need the 64-bit form.
int clampToInt(double value);
std::int64_t clampToInt64(double value);

/// The shortest form with at most 14 significant digits: "125", "1.5".
std::string numberToText(double value);

}  // namespace tripod
