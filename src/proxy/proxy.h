#pragma once

#include <string>

#include "proxy/reply.h"
#include "shell/service.h"
#include "shell/window_factory.h"

namespace tripod {

/// The base of the request senders, one for each command group.
///
/// A reply handler judges the reply first, then updates the player, whatever has become of the view that asked, and
/// announces what changed with `notify`. What the game has the reply do for the player (a float text, a sound, a box,
/// the gains, a window opened) the handler does itself, through what lives for the run, so that it happens on
/// whichever screen is current. Only what belongs to the asking view alone goes back through a callback that the view
/// has bound to its scope. The remoting client shows the errors. A reply that comes after the player has logged out
/// is dropped.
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

  /// Shows a claim's gains wherever the player is: up to four side by side, more in a list, none as an empty
  /// `get_item`. A handler calls it once the reply has passed its checks, where the game shows them.
  void showGains(const Reply& reply) const;
  /// The same, always side by side in `get_item`.
  void showGainsSideBySide(const Reply& reply) const;

  /// Announces what the handler has changed.
  template <typename Message>
  void notify(const Message& message) const {
    signals().emit(message);
  }
};

}  // namespace tripod
