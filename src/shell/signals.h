#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "base/scope.h"

namespace tripod {

/// How a lower layer calls upward: it declares a struct and emits it, and whoever cares has connected to that type.
class Signals {
 public:
  /// Listens until the scope ends.
  template <typename Signal>
  void connect(const Scope& scope, std::function<void(const Signal&)> listener) {
    add({typeid(Signal), scope.token(),
         [listener = std::move(listener)](const void* signal) { listener(*static_cast<const Signal*>(signal)); }});
  }

  template <typename Signal>
  void emit(const Signal& signal) {
    deliver(typeid(Signal), &signal);
  }

 private:
  struct Connection {
    std::type_index type;
    Scope::Token life;
    std::function<void(const void*)> listener;
  };

  void add(Connection connection);
  void deliver(std::type_index type, const void* signal);

  std::vector<Connection> connections_;
};

/// The lord's name, level, currencies or stamina may have changed; the player bar redraws.
struct RoleChanged {};

/// The player has gone back to the start screen. Whatever belongs to the account must be dropped.
struct LoggedOut {};

}  // namespace tripod
