#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "base/scope.h"

namespace tripod {

/// The one way that news travels upward: whoever has news (a sender's handler once the model has changed, a popup
/// that closes, a lower layer) declares a struct and emits it, and whoever cares has connected to that type for the
/// life of a scope. Views connect through `View::listen`. Nobody forwards: each listener connects for itself.
///
/// A message that the game's design names carries that name as `kMethod`.
class Signals {
 public:
  /// Listens until the scope ends.
  template <typename Message>
  void connect(const Scope& scope, std::function<void(const Message&)> listener) {
    add({typeid(Message), scope.token(),
         [listener = std::move(listener)](const void* message) { listener(*static_cast<const Message*>(message)); }});
  }

  /// Delivers to the listeners of that type in the order in which they connected. Those who connect meanwhile hear
  /// the next one.
  template <typename Message>
  void emit(const Message& message) {
    deliver(typeid(Message), &message);
  }

 private:
  struct Connection {
    std::type_index type;
    Scope::Token life;
    std::function<void(const void*)> listener;
  };

  void add(Connection connection);
  void deliver(std::type_index type, const void* message);

  std::vector<Connection> connections_;
};

/// The lord's name, level, currencies or stamina may have changed; the player bar redraws.
struct RoleChanged {};

/// The player has gone back to the start screen. Whatever belongs to the account must be dropped.
struct LoggedOut {};

/// A message box or a reward popup has closed.
struct PopupClosed {
  static constexpr auto kMethod = "popup_close";
};

/// The top-up screen is about to open; popups that would cover it must close.
struct OpenCharge {
  static constexpr auto kMethod = "open_charge";
};

}  // namespace tripod
