#include "native/path_inside.h"

#include "base/files.h"

namespace tripod {

std::optional<std::filesystem::path> pathInside(const std::filesystem::path& root, std::string_view relative) {
  if (!isSafeRelativePath(relative)) return std::nullopt;

  std::filesystem::path place = root;
  for (const std::filesystem::path& name : std::filesystem::path(relative)) {
    if (name.empty() || name == ".") continue;
    place /= name;
    std::error_code absent;
    if (std::filesystem::is_symlink(place, absent)) return std::nullopt;
  }
  if (place == root) return std::nullopt;
  return place;
}

}  // namespace tripod
