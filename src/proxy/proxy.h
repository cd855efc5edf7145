#pragma once

#include <string>

#include "proxy/reply.h"
#include "shell/service.h"
#include "shell/window_factory.h"

namespace tripod {

/// The base of the request senders, one for each command group.
///
/// A reply handler always updates the player, whatever has become of the view that asked, and then announces what
/// changed with `notify`. What only the asking view must see goes back through a callback that the view has bound to
/// its scope. A sender opens no window and shows no popup; the remoting client alone shows errors and gains. A reply
/// that comes after the player has logged out is dropped.
class PROXY : public Service {
 public:
  using Service::Service;

  /// The sender's initial load, if it has one.
  virtual void create() {}

 protected:
  /// A foreground call; the handler runs on success. False when it is dropped because another is pending.
  bool doCall(std::string command, Json data, ReplyHandler handler, CallOptions options = {}) const;
  /// The same, but the handler runs only if `retval` is a record. An empty one may come as `[]`.
  void callForRecord(std::string command, Json data, ReplyHandler handler) const;
  void doCallInBackground(const std::string& command, Json data, ReplyHandler handler = {}) const;

  /// Sends an initial load: its reply goes to `onDataInitCompleteHandler`, and then the next load starts.
  void load(std::string command);
  virtual void onDataInitCompleteHandler(const Reply&) {}

  /// Announces what the handler has changed.
  template <typename Message>
  void notify(const Message& message) const {
    signals().emit(message);
  }
};

}  // namespace tripod
