#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tripod {

class Log;

/// Small texts that last from one run to the next, kept in one JSON file.
class UserDefaults {
 public:
  /// Reads `file`. A damaged one is set aside with a log line, and the store starts empty.
  UserDefaults(std::filesystem::path file, Log& log);
  /// Flushes.
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  /// Empty for a key that is not stored.
  std::string get(const std::string& key) const;
  void set(const std::string& key, std::string value);
  void remove(const std::string& key);

  /// Replaces the file atomically when something has changed. A failure is logged, and the next flush tries again.
  bool flush();

 private:
  void load();

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, std::string> values_;
  bool changed_ = false;
};

}  // namespace tripod
