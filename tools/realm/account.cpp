/*
 * Creates accounts, finds them by name or login key, and checks their secrets. The shared
 * "usernames" record leads from a name to a uid, where 0 means that the name is free; the rest
 * lies in the account's own record. Passwords go through a salted hash of many rounds, the random
 * token and key through a single `checksum`, and `isSameHash` compares both sorts.
 */
#include "realm/account.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "native/digest.h"
#include "realm/error.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr Amount kFirstSigUid = 100'000;
constexpr std::size_t kLongestUsername = 32;
constexpr std::size_t kLongestPassword = 64;
constexpr std::size_t kSecretBytes = 16;
// The number is not stored with the hashes, so after a change no password that was set earlier
// would match.
constexpr int kHashRounds = 20'000;

std::string hashPassword(const std::string& password, const std::string& salt) {
  // 32 bytes, the size of a SHA-256 digest, are stored as hex text. The salt goes in as the text
  // that is stored, not decoded.
  std::array<unsigned char, 32> hash{};
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kHashRounds,
                    EVP_sha256(), hash.size(), hash.data());
  return toHex(hash.data(), hash.size());
}

bool isSameHash(const std::string& a, const std::string& b) {
  // `CRYPTO_memcmp` takes the same time wherever the first difference lies. It reads the same
  // length from both texts, so the sizes have to be compared before it.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Account::Account(World& world, Amount sigUid) : record_(world.store(), "account/" + std::to_string(sigUid)) {}

Account Account::create(World& world, const std::string& username, const std::string& password) {
  require(isFitName(username, kLongestUsername), Error::kBadAccountForm);
  require(!isTaken(world, username), Error::kAccountTaken);
  const Amount sigUid = kFirstSigUid + world.nextId("account");
  world.shared("usernames").set(username, sigUid);
  const Account account(world, sigUid);
  account.record_.set({{"sig_uid", sigUid}, {"username", username}});
  account.setPassword(password);
  return account;
}

Account Account::named(World& world, const std::string& username) {
  require(isTaken(world, username), Error::kNoSuchAccount);
  return Account(world, world.shared("usernames")[username]);
}

Account Account::loggedIn(World& world, const Json& body) {
  // The uid is the request's own claim, and the handle proves nothing until the key has matched.
  const Account account(world, body["sig_uid"].toInt64());
  require(account.hasSecret("auth_key", body["auth_key"].toText()), Error::kLoginExpired);
  return account;
}

bool Account::isTaken(World& world, const std::string& username) {
  return world.shared("usernames")[username] != 0;
}

int Account::realm() const {
  // Lifts the 0 of an account that has entered no realm to 1.
  return std::max(1, static_cast<int>(record_["realm"]));
}

Guid Account::guid() const {
  return record_.child("characters")[std::to_string(realm())];
}

void Account::setGuid(Guid guid) const {
  // Files the character under the current `realm()`, so a change of realm has to be recorded
  // before this call.
  record_.child("characters").set(std::to_string(realm()), guid);
}

bool Account::hasPassword(const std::string& password) const {
  return isSameHash(hashPassword(password, record_.text("salt")), record_.text("password"));
}

void Account::setPassword(const std::string& password) const {
  require(!password.empty() && characterCount(password) <= kLongestPassword, Error::kBadAccountForm);
  const std::string salt = randomHex(kSecretBytes);
  // The salt is new with each password and is written together with the hash, which cannot be
  // checked without it.
  record_.set({{"salt", salt}, {"password", hashPassword(password, salt)}});
}

bool Account::hasToken(const std::string& token) const {
  return hasSecret("token", token);
}

std::string Account::renewSecret(const char* field) const {
  std::string secret = randomHex(kSecretBytes);
  // Only the checksum is kept, so the returned text is the one chance to pass the secret on.
  record_.set(field, checksum(secret));
  return secret;
}

bool Account::hasSecret(const char* field, const std::string& secret) const {
  return isSameHash(checksum(secret), record_.text(field));
}

bool isFitName(const std::string& name, std::size_t longest) {
  const std::u32string characters = decodeUtf8(name);
  // U+FFFD is the Unicode replacement character, the usual mark for bytes that could not be
  // decoded.
  const bool printable = std::ranges::none_of(characters, [](char32_t c) { return c < U' ' || c == U'\uFFFD'; });
  // Length counts characters, not bytes: 32 characters of three bytes each fit a limit of 32.
  return printable && !characters.empty() && characters.size() <= longest && trim(name) == name;
}

}  // namespace tripod::realm
