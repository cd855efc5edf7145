#include "native/folders.h"

#include <cstdlib>

namespace tripod {
namespace fs = std::filesystem;
namespace {

fs::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

fs::path xdgFolder(const char* variable, const char* belowHome) {
  const fs::path chosen = fromEnvironment(variable);
  return (chosen.is_absolute() ? chosen : fromEnvironment("HOME") / belowHome) / "tripod";
}

}  // namespace

Folders Folders::at(const fs::path& home) {
  const fs::path data = fs::absolute(home.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : home);
  const fs::path config = fs::absolute(home.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config") : home);
  Folders folders{data / "files", data / "unpacking", config / "user_defaults.json", data / "token.json"};

  // A home that cannot be written must not stop the game: each write reports its own failure.
  std::error_code ignored;
  fs::create_directories(folders.writable, ignored);
  fs::create_directories(config, ignored);
  return folders;
}

}  // namespace tripod
