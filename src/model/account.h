#pragma once

#include <string>

namespace tripod {

class Fields;

struct RealmInfo {
  int id = 0;
  std::string name;
  /// The host of the realm's gateway.
  std::string ip;
  /// "新服" marks a new realm.
  std::string desc;

  bool isNew() const { return desc == "新服"; }
  /// Whether `ip` is a host or host:port, and so cannot steer the rest of a URL.
  bool hasPlainAddress() const;
  void fields(Fields& f);
};

/// Who is logged in, and to which realm.
struct Account {
  std::string sig_uid;
  /// A secret: never log or show it.
  std::string auth_key;
  std::string platform;
  std::string username;
  RealmInfo realm;
};

}  // namespace tripod
