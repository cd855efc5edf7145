#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tripod {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes the file, which only its owner may read, and the folders above it. Whenever the process dies, the file
/// holds either its old or its new content. Returns whether it was written.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to "<name>.damaged", so that a fresh one can take its place.
void setAside(const std::filesystem::path& path);

/// Whether a path from outside stays within the folder that it is joined to: not empty, not absolute, and without
/// "..", backslashes or NUL bytes.
bool isSafeRelativePath(std::string_view path);

}  // namespace tripod
