#pragma once

#include <filesystem>
#include <string>

namespace tripod {

class Log;

/// The protected storage of the login token: the desktop keyring, or else a file that only its owner can read.
class TokenStore {
 public:
  /// A longer one is not kept: a server that sent it would have it posted with every login.
  static constexpr std::size_t kLongestToken = 1024;

  TokenStore(std::filesystem::path file, bool tryKeyring, Log& log);

  /// Empty when none is stored. A file that is damaged, too large or no file at all is set aside with a log line.
  std::string read();
  void write(const std::string& token);
  void erase();

 private:
  std::string readFromFile();
  void removeFile();

  std::filesystem::path file_;
  bool useKeyring_;
  Log& log_;
};

}  // namespace tripod
