#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

namespace tripod {

class Log;

struct HttpLimits {
  std::chrono::milliseconds reply{20'000};  ///< For the whole of an answer that is kept in memory.
  std::chrono::seconds stall{30};           ///< For connecting, and for a download that stands still.
  std::int64_t replyBytes = std::int64_t{16} << 20;
  std::int64_t fileBytes = std::int64_t{1} << 30;
};

struct HttpRequest {
  std::string url;
  std::optional<std::string> jsonBody;  ///< Present for a POST.
  /// Takes a download piece by piece; false ends it as failed. Without it the answer goes to `onDone`.
  std::function<bool(std::string_view bytes)> sink;
  std::function<void(std::int64_t total, std::int64_t done)> onProgress;
  std::function<void(int status, const std::string& body)> onDone;
};

/// HTTP requests that run side by side, moved on from the frame loop. Speaks http and https only.
class HttpTransfers {
 public:
  /// The status of a request that got no whole answer.
  static constexpr int kFailed = 0;

  HttpTransfers(Log& log, HttpLimits limits);
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;
  /// Requests still running are dropped without their callbacks.
  ~HttpTransfers();

  /// `onDone` runs exactly once, from a later `poll`.
  void start(HttpRequest request);
  void poll();
  std::size_t inFlight() const;
  void waitForProgress(std::chrono::milliseconds limit);

 private:
  struct Transfer;

  void collectResults();
  void reportProgress(Transfer& transfer);

  Log& log_;
  HttpLimits limits_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace tripod
