#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tripod {

/// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);

/// The characters of UTF-8 text; each byte that belongs to none reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace tripod
