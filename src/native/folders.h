#pragma once

#include <filesystem>

namespace tripod {

/// Where the client keeps its files. Only `writable` is walked by the patch step; the rest lies outside it.
struct Folders {
  std::filesystem::path writable;      ///< Patches and packs; they take precedence over the shipped files.
  std::filesystem::path staging;       ///< A pack while it is being unpacked.
  std::filesystem::path userDefaults;  ///< A file.
  std::filesystem::path token;         ///< A file, used when there is no keyring.

  /// All below `home`, or in the XDG folders when that is empty. The folders are made.
  static Folders at(const std::filesystem::path& home);
};

}  // namespace tripod
