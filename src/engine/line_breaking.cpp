#include "engine/line_breaking.h"

#include <algorithm>

namespace tripod {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：！？）】》〉」』”’…～％·,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（【《〈「『“‘([{";
constexpr char32_t kFirstWideScript = 0x2000;
constexpr double kWidthTolerance = 0.01;

bool isWordCharacter(char32_t character) {
  return character > U' ' && character < kFirstWideScript;
}

bool isAmong(std::u32string_view characters, char32_t character) {
  return characters.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isAmong(kClosing, after) || isAmong(kOpening, before)) return false;
  return !isWordCharacter(before) || !isWordCharacter(after);
}

/// How many characters of a paragraph go on its first line.
std::size_t firstLineLength(std::u32string_view text, double wrap, const std::function<double(char32_t)>& advance) {
  if (wrap <= 0) return text.size();
  std::size_t fitting = 0;
  for (double width = 0; fitting < text.size(); ++fitting) {
    width += advance(text[fitting]);
    if (width > wrap + kWidthTolerance) break;
  }
  if (fitting == text.size()) return fitting;
  for (std::size_t length = fitting; length > 0; --length) {
    if (mayBreakBetween(text[length - 1], text[length])) return length;
  }
  return std::max<std::size_t>(fitting, 1);
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, double wrap,
                                 const std::function<double(char32_t)>& advance) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0; start <= text.size(); ++start) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    do {
      const std::u32string_view rest = text.substr(start, end - start);
      TextLine line{std::u32string(rest.substr(0, firstLineLength(rest, wrap, advance)))};
      for (const char32_t character : line.characters) line.width += advance(character);
      start += line.characters.size();
      lines.push_back(std::move(line));
      while (start < end && text[start] == U' ') ++start;
    } while (start < end);
  }
  return lines;
}

}  // namespace tripod
