#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tripod {

struct TextLine {
  std::u32string characters;
  double width = 0;
};

/// Breaks at each "\n" and, when `wrap` is above 0, so that no line of more than one character is wider than that.
/// Lines break where Unicode's line-breaking rules for Chinese allow it: between Chinese characters, never before
/// closing or after opening punctuation, never inside a Latin word, a number or a short name in quotation marks, nor
/// between a number and the Chinese character that counts it ("1.5万"). A paragraph's last line holds more than one
/// character where the line above can give one up and both still fit. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, double wrap, const std::function<double(char32_t)>& advance);

}  // namespace tripod
