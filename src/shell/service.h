#pragma once

#include <string>
#include <string_view>

#include "base/scope.h"
#include "shell/client.h"
#include "shell/signals.h"

namespace tripod {

class BGM;
class FloatTexts;
class Loading;
class MessageBox;
class SE;
class WindowFactory;

/// The base of senders, screens, popups and whatever else the client has one of: short ways to the rest of it.
/// `Client::get` makes a service from the client alone.
class Service {
 public:
  explicit Service(Client& client) : client_(client) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

 protected:
  Client& client() const { return client_; }
  template <typename T>
  T& get() const {
    return client_.get<T>();
  }

  Player& player() const { return client_.player(); }
  const Tables& tables() const { return client_.tables(); }
  Stage& stage() const { return client_.stage(); }
  Native& native() const { return client_.native(); }
  UserDefaults& defaults() const { return client_.defaults(); }
  Random& random() const { return client_.random(); }
  Log& log() const { return client_.log(); }
  Signals& signals() const { return client_.signals(); }

  WindowFactory& windows() const;
  FloatTexts& floatTexts() const;
  MessageBox& messagebox() const;
  Loading& loading() const;
  BGM& bgm() const;
  SE& se() const;

  /// A message box with nothing to decide.
  void tell(std::string text) const;
  /// Posts a named engine notification, which the guide may be waiting for.
  void announce(std::string_view moment) const;
  /// For timers and listeners that last as long as this object.
  const Scope& lifetime() const { return lifetime_; }

 private:
  Client& client_;
  Scope lifetime_;
};

}  // namespace tripod
