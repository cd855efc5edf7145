#pragma once

#include <filesystem>

#include "base/json.h"

namespace tripod::realm {

/// The file server's folder. A file "assets<N>.zip" at its top is an asset pack; every other file is a patch.
class StaticFiles {
 public:
  /// An empty path holds no files.
  explicit StaticFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The answer of "assets.php": the newest pack, or size 0.
  Json newestPack(const std::string& baseUrl) const;
  /// The answer of "patch.php".
  Json patchList() const;
  /// Nothing when the file is missing or its path leaves the folder.
  std::optional<std::string> read(std::string_view path) const;

 private:
  std::vector<std::filesystem::path> relativePaths() const;

  std::filesystem::path folder_;
};

}  // namespace tripod::realm
