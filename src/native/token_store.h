#pragma once

#include <filesystem>
#include <string>

namespace tripod {

class Log;

/// The protected storage of the login token: the desktop keyring, or else a file that only its owner can read.
class TokenStore {
 public:
  TokenStore(std::filesystem::path file, bool tryKeyring, Log& log);

  /// Empty when none is stored.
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
