/*
 * Splits, joins and trims text and converts between UTF-8 and code points. The character functions
 * decode the whole text first, so they count code points, and broken bytes leave `firstCharacters`
 * as U+FFFD.
 */
#include "base/text.h"

#include <bit>

namespace tripod {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of non-empty text.
char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t kSmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: 0xE5 is 11100101, so 3 bytes. None means ASCII, and a
  // single one marks a continuation byte without a lead.
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const unsigned char byte : text.substr(0, length - 1)) {
    // Only the lead byte is gone at this point, so the bytes after it are read afresh: E5 41 42
    // gives U+FFFD, "A", "B".
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The first test rejects characters spelled with more bytes than they need, such as C0 80 for 0.
  if (character < kSmallestByLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // An empty separator would be found at 0 forever, so it leaves the text in one piece.
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeadByTail[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // Counts the bytes after the lead: U+5173 passes two of the tests, so the tail is 2 and the
    // bytes are E5 85 B3.
    const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadByTail[tail] | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

std::size_t characterCount(std::string_view text) {
  return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  return encodeUtf8(decodeUtf8(text).substr(0, count));
}

}  // namespace tripod
