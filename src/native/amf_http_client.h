#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace tripod {

/// The remoting transport. Tests put their own in its place to script, hold back or spoil replies.
class AMFHttpClient {
 public:
  using Callback = std::function<void(const std::string& replyText)>;

  virtual ~AMFHttpClient() = default;

  /// Calls back exactly once, from a later `poll`. The reply text of a failed request is empty.
  virtual void doPost(const std::string& url, const std::string& target, const std::string& body,
                      Callback callback) = 0;

  /// Delivers the replies that have arrived. Never blocks.
  virtual void poll() = 0;

  /// The requests whose replies are worth waiting for.
  virtual std::size_t inFlight() const = 0;

  /// Blocks until `poll` may have something to do, for `limit` at most.
  virtual void waitForProgress(std::chrono::milliseconds limit) = 0;
};

}  // namespace tripod
