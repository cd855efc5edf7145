#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tripod {

/// The only way to asset files. A patched file in the writable area takes precedence over the shipped one, and a path
/// that would leave those folders finds nothing.
class AssetLoader {
 public:
  explicit AssetLoader(std::filesystem::path shipped = shippedFolder(), std::filesystem::path writable = {});

  /// The folder "assets" beside the running program.
  static std::filesystem::path shippedFolder();

  /// Where the file is, for libraries that open it themselves.
  std::optional<std::filesystem::path> locate(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  /// The shipped file even where a patch replaces it.
  std::optional<std::string> readShipped(std::string_view path) const;

 private:
  std::filesystem::path shipped_;
  std::filesystem::path writable_;
};

}  // namespace tripod
