/*
 * Reads and replaces whole files and checks relative paths. Failures come back as values: an empty
 * optional or false.
 */
#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/text.h"

namespace tripod {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  // Rules out folders, which a stream may open without an error. An empty regular file gives an
  // empty string, not nothing.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool replaceFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The temporary file lies in the target's own folder, because a rename is atomic only within one
  // file system.
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());
  if (file < 0) return false;

  // One call may write only part of the content, so the rest is offered again until none is left.
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written <= 0) break;
    content.remove_prefix(written);
  }
  const bool closed = close(file) == 0;
  if (content.empty() && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  fs::remove(temporary, error);
  return false;
}

void setAside(const fs::path& path) {
  std::error_code error;
  fs::rename(path, path.string() + ".damaged", error);
}

bool isSafeRelativePath(std::string_view path) {
  // The length is given because the NUL would otherwise end the literal.
  constexpr std::string_view kForbidden("\\\0", 2);
  if (path.empty() || path.front() == '/' || path.find_first_of(kForbidden) != std::string_view::npos) return false;
  // Compares whole path parts, so "a..b" passes and "a/../b" does not.
  return std::ranges::count(split(path, "/"), "..") == 0;
}

}  // namespace tripod
