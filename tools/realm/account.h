#pragma once

#include "realm/record.h"

namespace tripod::realm {

class World;

/// A handle to an account. Its password, token and key are stored only as hashes.
class Account {
 public:
  /// Refuses a name that is taken, and a name or password of the wrong form.
  static Account create(World& world, const std::string& username, const std::string& password);
  /// Refuses with `kNoSuchAccount`.
  static Account named(World& world, const std::string& username);
  /// The account of a request's `sig_uid`; refuses with `kLoginExpired` unless `auth_key` is that of its last login.
  static Account loggedIn(World& world, const Json& body);
  static bool isTaken(World& world, const std::string& username);

  const Record& record() const { return record_; }
  /// The id of the realm that it entered last; the first realm until it has entered one.
  int realm() const;
  /// Its character on that realm; 0 for none.
  Guid guid() const;
  void setGuid(Guid guid) const;

  bool hasPassword(const std::string& password) const;
  void setPassword(const std::string& password) const;
  bool hasToken(const std::string& token) const;
  /// Each ends the one before it.
  std::string renewToken() const { return renewSecret("token"); }
  std::string renewAuthKey() const { return renewSecret("auth_key"); }

 private:
  Account(World& world, Amount sigUid);

  std::string renewSecret(const char* field) const;
  bool hasSecret(const char* field, const std::string& secret) const;

  Record record_;
};

/// Whether a text can name an account, a character or a legion: printable, not too long, no blanks at its ends.
bool isFitName(const std::string& name, std::size_t longest);

}  // namespace tripod::realm
