#pragma once

#include <filesystem>
#include <map>

#include "base/json.h"

namespace tripod::realm {

/// Everything that the stand-in remembers, as named JSON documents. Changes last only once they are committed.
class Store {
 public:
  /// Without a file nothing outlives the process. Throws when the file is there but is no state file.
  explicit Store(std::filesystem::path file);

  /// Null when there is no such document.
  const Json& read(const std::string& name) const;
  Json& change(const std::string& name);

  /// Replaces the state file when something has changed. False when it cannot be written.
  bool commit();
  /// Undoes every change since the last commit.
  void rollBack();

 private:
  std::filesystem::path file_;
  std::map<std::string, Json> documents_;
  std::map<std::string, Json> before_;
};

}  // namespace tripod::realm
