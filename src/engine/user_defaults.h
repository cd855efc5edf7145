#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tripod {

class Log;

/// Small texts that last from one run to the next, kept in one JSON file.
class UserDefaults {
 public:
  /// What comes from outside is kept to this, so that the file stays small.
  static constexpr std::size_t kLongestValue = 16 * 1024;
  static constexpr std::uintmax_t kLargestFile = 256 * 1024;

  /// Reads `file`. One that is damaged, too large or no file at all is set aside with a log line, and the store starts
  /// empty; a value that is too long is dropped with one.
  UserDefaults(std::filesystem::path file, Log& log);
  /// Flushes.
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  /// Empty for a key that is not stored.
  std::string get(const std::string& key) const;
  /// A value longer than `kLongestValue` is not kept, and the key is removed, with a log line.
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
