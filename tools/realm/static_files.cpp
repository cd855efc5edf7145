/*
 * Sorts the files below one folder into packs and patches by name alone and describes both as
 * JSON. The class keeps no list between calls: each listing asks for the folder's files again,
 * made relative to it.
 */
#include "realm/static_files.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/numbers.h"
#include "native/digest.h"
#include "native/path_inside.h"

namespace tripod::realm {
namespace fs = std::filesystem;
namespace {

/// 0 for a file that is no pack.
std::int64_t packVersion(const fs::path& file) {
  constexpr std::string_view kPrefix = "assets";
  const std::string stem = file.stem().string();
  // A pack must lie at the top, so this needs a relative path: "assets12.zip" gives 12,
  // "old/assets12.zip" gives 0.
  if (file.has_parent_path() || file.extension() != ".zip" || !stem.starts_with(kPrefix)) return 0;
  return toInt64(stem.substr(kPrefix.size()));
}

}  // namespace

Json StaticFiles::newestPack(const std::string& baseUrl) const {
  Json newest{{"size", 0}, {"version", 0}, {"url", ""}};
  for (const fs::path& file : relativePaths()) {
    // Versions compare as numbers, so 10 beats 9. Files that are no pack never beat the initial 0.
    if (packVersion(file) <= newest["version"].toInt64()) continue;
    newest = {{"size", fs::file_size(folder_ / file)},
              {"version", packVersion(file)},
              {"url", fmt::format("{}static/{}", baseUrl, file.string())}};
  }
  return newest;
}

Json StaticFiles::patchList() const {
  Json patches = Json::list();
  for (const fs::path& file : relativePaths()) {
    if (packVersion(file) > 0) continue;
    // The folder part keeps its closing slash, so that `path` and `filename` join directly:
    // "ui/a.png" becomes "ui/" and "a.png".
    patches.push({{"filename", file.filename().string()},
                  {"path", file.has_parent_path() ? file.parent_path().string() + "/" : ""},
                  {"size", fs::file_size(folder_ / file)},
                  {"cksum", fileChecksum(folder_ / file).value_or("")}});
  }
  return patches;
}

std::optional<std::string> StaticFiles::read(std::string_view path) const {
  const auto file = pathInside(folder_, path);
  if (folder_.empty() || !file) return std::nullopt;
  return readFile(*file);
}

std::vector<fs::path> StaticFiles::relativePaths() const {
  std::vector<fs::path> files = plainFilesBelow(folder_);
  for (fs::path& file : files) file = file.lexically_relative(folder_);
  return files;
}

}  // namespace tripod::realm
