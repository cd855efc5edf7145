/*
 * Resolves names below a root and lists the files there, looking at links themselves instead of
 * following them.
 */
#include "native/path_inside.h"

#include <algorithm>

#include "base/files.h"

namespace tripod {
namespace fs = std::filesystem;

std::optional<fs::path> pathInside(const fs::path& root, std::string_view relative) {
  if (!isSafeRelativePath(relative)) return std::nullopt;

  fs::path place = root;
  for (const fs::path& name : fs::path(relative)) {
    if (name.empty() || name == ".") continue;
    place /= name;
    // A part that does not exist is no link, so a place still to be created passes.
    std::error_code absent;
    if (fs::is_symlink(place, absent)) return std::nullopt;
  }
  if (place == root) return std::nullopt;
  return place;
}

std::vector<fs::path> plainFilesBelow(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry :
       fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error)) {
    if (fs::is_regular_file(entry.symlink_status())) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting gives the promised one.
  std::ranges::sort(files);
  return files;
}

}  // namespace tripod
