/*
 * Cuts a text into measured lines: first into paragraphs at each newline, then greedily into lines
 * no wider than the wrap width. breakOpportunities gives one flag per character, where flag i
 * speaks of the gap after character i, and lineLength takes the latest permitted gap that fits.
 * The breaks of a paragraph are collected as line starts closed by an end position, and
 * keepTheLastCharacterCompany may move the last break before the lines are cut out. The flags and
 * starts count from the beginning of the paragraph, not of the text.
 */
#include "engine/line_breaking.h"

#include <linebreak.h>

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace tripod {
namespace {

// Absorbs rounding in the summed advances, so that a line which exactly fills the width is not
// broken.
constexpr double kWidthTolerance = 0.01;
constexpr const char* kLanguage = "zh";
/// Quotation and title marks that set a name or a term apart, which stays on one line unless it is longer than this.
constexpr std::u32string_view kNameOpening = U"“‘「『《〈";
// Each closing mark has the same index as its opening partner above; keepNamesWhole pairs them by
// that index.
constexpr std::u32string_view kNameClosing = U"”’」』》〉";
// Counted from the opening mark to the closing one, so at most 7 characters stand between them.
constexpr std::size_t kLongestName = 8;

bool isIdeograph(char32_t character) {
  return (character >= 0x3400 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0x20000 && character <= 0x3FFFF);
}

bool isDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

/// A letter or digit, as opposed to punctuation and spaces, which never stand for a character of their own.
bool isLetter(char32_t character) {
  if (isIdeograph(character) || isDigit(character)) return true;
  // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61, while '[' (0x5B)
  // becomes 0x7B, just past 'z'.
  if (character < 0x80) return (character | 0x20) >= U'a' && (character | 0x20) <= U'z';
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
  // letters.
  return character >= 0xC0 && character < 0x2000 && character != 0xD7 && character != 0xF7;
}

// Clears the flags from the opening mark up to the character before the closing one: marks at 2
// and 5 clear flags 2, 3 and 4. The flag after the closing mark keeps its value, so a line may
// still end there if the rules allow it. A mark without a partner in the paragraph changes
// nothing.
void keepNamesWhole(std::u32string_view text, std::vector<bool>& allowed) {
  for (std::size_t open = 0; open < text.size(); ++open) {
    const std::size_t kind = kNameOpening.find(text[open]);
    if (kind == std::u32string_view::npos) continue;
    const std::size_t close = text.find(kNameClosing[kind], open + 1);
    if (close == std::u32string_view::npos || close - open > kLongestName) continue;
    std::fill(allowed.begin() + static_cast<std::ptrdiff_t>(open), allowed.begin() + static_cast<std::ptrdiff_t>(close),
              false);
  }
}

/// Whether a line may end after each character of a paragraph; the last one is true.
std::vector<bool> breakOpportunities(std::u32string_view text) {
  static std::once_flag tablesMade;
  // The library must be set up before its first use, and call_once does this a single time even if
  // several threads break text.
  std::call_once(tablesMade, init_linebreak);
  std::vector<char> marks(text.size());
  static_assert(sizeof(char32_t) == sizeof(utf32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), kLanguage, marks.data());
  std::vector<bool> allowed(text.size(), true);
  for (std::size_t index = 0; index + 1 < text.size(); ++index) {
    // The general rules allow a break between a digit and an ideograph, which would part "1.5"
    // from "万".
    const bool countsANumber = isDigit(text[index]) && isIdeograph(text[index + 1]);
    allowed[index] = marks[index] != LINEBREAK_NOBREAK && marks[index] != LINEBREAK_INSIDEACHAR && !countsANumber;
  }
  keepNamesWhole(text, allowed);
  return allowed;
}

/// How many characters go on the line that starts at `start` and ends before `end`.
std::size_t lineLength(std::u32string_view text, const std::vector<bool>& allowed, std::size_t start, std::size_t end,
                       double wrap, const std::function<double(char32_t)>& advance) {
  // Without a wrap width the whole paragraph is one line.
  if (wrap <= 0) return end - start;
  std::size_t fitting = start;
  for (double width = 0; fitting < end; ++fitting) {
    width += advance(text[fitting]);
    if (width > wrap + kWidthTolerance) break;
  }
  if (fitting == end) return end - start;
  // Goes back from the longest length that fits. If 5 characters fit and the only permitted gap is
  // after the third, lengths 5 and 4 are refused and 3 is returned.
  for (std::size_t length = fitting - start; length > 0; --length) {
    if (allowed[start + length - 1]) return length;
  }
  // No permitted gap fits, so the word is cut at the width. Taking at least one character keeps
  // the loop in breakLines moving even when that character alone is too wide.
  return std::max<std::size_t>(fitting - start, 1);
}

// True for a line such as "了。": one letter, with punctuation that cannot be parted from it.
// `start` is the line's place in the paragraph, needed because the flags cover all of it.
bool isLone(std::u32string_view line, const std::vector<bool>& allowed, std::size_t start) {
  for (std::size_t index = start; index + 1 < start + line.size(); ++index) {
    if (allowed[index]) return false;
  }
  return std::count_if(line.begin(), line.end(), isLetter) == 1;
}

double widthOf(std::u32string_view characters, const std::function<double(char32_t)>& advance) {
  double width = 0;
  for (const char32_t character : characters) width += advance(character);
  return width;
}

/// Ends the line before the last earlier, at the latest opportunity that leaves it two characters and lets the last
/// line take what it gives up.
void keepTheLastCharacterCompany(std::vector<std::size_t>& starts, std::u32string_view text,
                                 const std::vector<bool>& allowed, double wrap,
                                 const std::function<double(char32_t)>& advance) {
  // Two lines need three entries: two starts and the end.
  if (wrap <= 0 || starts.size() < 3) return;
  const std::size_t before = starts[starts.size() - 3];
  const std::size_t last = starts[starts.size() - 2];
  const std::size_t end = starts.back();
  std::size_t lastFrom = last;
  while (lastFrom < end && text[lastFrom] == U' ') ++lastFrom;
  std::u32string_view lastLine = text.substr(lastFrom, end - lastFrom);
  while (!lastLine.empty() && lastLine.back() == U' ') lastLine.remove_suffix(1);
  if (!isLone(lastLine, allowed, lastFrom)) return;
  // Tries the latest split first. With starts 0, 4, 5 and a gap permitted after the third
  // character, split 3 gives 0, 3, 5, so lines of four and one become three and two.
  for (std::size_t split = last - 1; split > before; --split) {
    if (!allowed[split - 1]) continue;
    const std::u32string_view kept = text.substr(before, split - before);
    // Gives up rather than trying further: an earlier split would leave even fewer letters above.
    if (std::count_if(kept.begin(), kept.end(), isLetter) < 2) return;
    std::size_t from = split;
    while (from < last && text[from] == U' ') ++from;
    if (widthOf(text.substr(from, last - from), advance) + widthOf(lastLine, advance) > wrap + kWidthTolerance) {
      return;
    }
    starts[starts.size() - 2] = split;
    return;
  }
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, double wrap,
                                 const std::function<double(char32_t)>& advance) {
  std::vector<TextLine> lines;
  // The bound includes text.size(), so an empty text gives one empty line and "a\n" gives a
  // second, empty one.
  for (std::size_t start = 0; start <= text.size(); ++start) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    const std::u32string_view paragraph = text.substr(start, end - start);
    const std::vector<bool> allowed = breakOpportunities(paragraph);
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < paragraph.size();) {
      at += lineLength(paragraph, allowed, at, paragraph.size(), wrap, advance);
      // The break is recorded before the spaces after it are skipped, so spaces that end the
      // paragraph there form no line of their own.
      starts.push_back(at);
      while (at < paragraph.size() && paragraph[at] == U' ') ++at;
    }
    // A second entry is needed for the loop below to produce the empty line.
    if (paragraph.empty()) starts.push_back(0);
    keepTheLastCharacterCompany(starts, paragraph, allowed, wrap, advance);
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
      std::size_t from = starts[line];
      // Spaces are dropped only after a wrap; those that open a paragraph are kept as indentation.
      if (line > 0) {
        while (from < starts[line + 1] && paragraph[from] == U' ') ++from;
      }
      TextLine broken{std::u32string(paragraph.substr(from, starts[line + 1] - from))};
      broken.width = widthOf(broken.characters, advance);
      lines.push_back(std::move(broken));
    }
    start = end;
  }
  return lines;
}

}  // namespace tripod
