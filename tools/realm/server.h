#pragma once

#include <thread>

#include "realm/realm.h"

namespace httplib {
class Server;
}

namespace tripod::realm {

/// The stand-in servers on loopback HTTP. They listen, on threads of their own, for as long as the object lives.
class Server {
 public:
  /// Throws when the port is taken or the state file is damaged.
  explicit Server(const Options& options = {});
  ~Server();

  /// The base address of the login server and the file server, ending in "/".
  const std::string& url() const { return url_; }
  Realm& realm() { return realm_; }

 private:
  void bind(int port);
  void addRoutes(const Options& options);

  Realm realm_;
  std::unique_ptr<httplib::Server> http_;
  std::string url_;
  std::thread thread_;
};

}  // namespace tripod::realm
