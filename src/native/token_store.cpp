/*
 * Keeps one login token in the keyring through libsecret, or in a JSON file when the keyring is
 * not wanted or fails. One failed keyring call clears `useKeyring_`, and the object then stays
 * with the file for the rest of its life.
 */
#include "native/token_store.h"

#include <libsecret/secret.h>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace tripod {
namespace {

// Names both the keyring attribute and the member of the JSON file.
constexpr const char* kKey = "token";
/// A file beyond this holds more than a token.
constexpr std::uintmax_t kLargestFile = 4 * TokenStore::kLongestToken;
const SecretSchema kSchema = {"org.tripod.Login", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Whether the keyring call that left `error` went well. Frees the error.
bool answered(GError* error, Log& log) {
  if (error == nullptr) return true;
  log.cclog("no keyring ({}); the login token is kept in a private file", error->message);
  g_error_free(error);
  return false;
}

}  // namespace

TokenStore::TokenStore(std::filesystem::path file, bool tryKeyring, Log& log)
    : file_(std::move(file)), useKeyring_(tryKeyring), log_(log) {}

std::string TokenStore::read() {
  // The file exists only when the last write could not reach the keyring, so it is the newer of the two.
  std::string token = readFromFile();
  if (!token.empty() || !useKeyring_) return token;
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(&kSchema, nullptr, &error, "key", kKey, nullptr);
  // A keyring without a token gives neither a secret nor an error, so it stays in use and the
  // result is empty.
  useKeyring_ = answered(error, log_);
  if (secret != nullptr) token = secret;
  secret_password_free(secret);
  if (token.size() <= kLongestToken) return token;
  log_.cclog("the login token in the keyring is too long and has been removed");
  erase();
  return {};
}

void TokenStore::write(const std::string& token) {
  if (token.size() > kLongestToken) {
    log_.cclog("a login token of {} bytes is too long to keep", token.size());
    // The older token goes too, so a later `read` does not bring it back in place of the refused
    // one.
    return erase();
  }
  if (useKeyring_) {
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, nullptr, "Tripod login", token.c_str(), nullptr, &error, "key", kKey, nullptr);
    useKeyring_ = answered(error, log_);
  }
  // Tested again because the store above may just have failed. After a success the file must go,
  // since `read` would prefer its older token.
  if (useKeyring_) {
    removeFile();
  } else if (!replaceFile(file_, Json{{kKey, token}}.dump())) {
    log_.cclog("cannot write {}", file_.string());
  }
}

void TokenStore::erase() {
  removeFile();
  if (!useKeyring_) return;
  GError* error = nullptr;
  secret_password_clear_sync(&kSchema, nullptr, &error, "key", kKey, nullptr);
  useKeyring_ = answered(error, log_);
}

std::string TokenStore::readFromFile() {
  std::error_code error;
  // The link itself is examined, so even a dangling one counts as present and is set aside as no
  // regular file.
  const auto status = std::filesystem::symlink_status(file_, error);
  if (!std::filesystem::exists(status)) return {};
  const bool fits =
      std::filesystem::is_regular_file(status) && std::filesystem::file_size(file_, error) <= kLargestFile;
  const Json stored = fits ? Json::parse(readFile(file_).value_or("")).value_or(Json()) : Json();
  if (stored[kKey].isText() && stored[kKey].toText().size() <= kLongestToken) return stored[kKey].toText();
  log_.cclog("{} is damaged or too large and has been set aside", file_.string());
  setAside(file_);
  return {};
}

void TokenStore::removeFile() {
  std::error_code alreadyGone;
  std::filesystem::remove(file_, alreadyGone);
}

}  // namespace tripod
