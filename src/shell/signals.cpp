/*
 * Keeps the listeners of all message types in one list, in order of connection.
 */
#include "shell/signals.h"

namespace tripod {

void Signals::add(Connection connection) {
  // Listeners of ended scopes are swept out only when someone connects; until then `deliver` skips
  // them.
  std::erase_if(connections_, [](const Connection& old) { return old.life.expired(); });
  connections_.push_back(std::move(connection));
}

void Signals::deliver(std::type_index type, const void* signal) {
  // Listeners may connect and end scopes meanwhile.
  std::vector<Connection> matching;
  for (const Connection& connection : connections_) {
    if (connection.type == type) matching.push_back(connection);
  }
  for (const Connection& connection : matching) {
    // Checked just before each call, since an earlier listener may have ended this scope.
    if (!connection.life.expired()) connection.listener(signal);
  }
}

}  // namespace tripod
