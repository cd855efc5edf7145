#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tripod {

/// SHA-256 as 64 lower-case hexadecimal digits: the form of every `cksum`.
std::string checksum(std::string_view bytes);

/// Nothing when the file cannot be read.
std::optional<std::string> fileChecksum(const std::filesystem::path& file);

/// That many unguessable bytes, as hexadecimal digits.
std::string randomHex(std::size_t bytes);

std::string toHex(const unsigned char* bytes, std::size_t count);

}  // namespace tripod
