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
/// Chinese breaks between characters, but not before closing punctuation or after opening punctuation; Latin words
/// and numbers stay whole where they fit. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, double wrap, const std::function<double(char32_t)>& advance);

}  // namespace tripod
