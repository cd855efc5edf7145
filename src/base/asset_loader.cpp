/*
 * Finds and reads asset files in two folders, the writable one before the shipped one. Each lookup
 * goes through `locateIn`, which checks the path before it touches the disk.
 */
#include "base/asset_loader.h"

#include "base/files.h"

namespace tripod {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> locateIn(const fs::path& folder, std::string_view path) {
  // Without the test for an empty folder, the default writable area would resolve to the working
  // directory, and files there would replace shipped ones.
  if (folder.empty() || !isSafeRelativePath(path)) return std::nullopt;
  std::error_code error;
  fs::path file = folder / path;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace

AssetLoader::AssetLoader(fs::path shipped, fs::path writable)
    : shipped_(std::move(shipped)), writable_(std::move(writable)) {}

fs::path AssetLoader::shippedFolder() {
  // Linux links this to the running program, so the result does not depend on the working
  // directory.
  return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<fs::path> AssetLoader::locate(std::string_view path) const {
  if (auto patched = locateIn(writable_, path)) return patched;
  return locateIn(shipped_, path);
}

std::optional<std::string> AssetLoader::read(std::string_view path) const {
  const auto file = locate(path);
  return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> AssetLoader::readShipped(std::string_view path) const {
  const auto file = locateIn(shipped_, path);
  return file ? readFile(*file) : std::nullopt;
}

}  // namespace tripod
