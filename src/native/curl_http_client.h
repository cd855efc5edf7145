#pragma once

#include "native/amf_http_client.h"
#include "native/http_transfers.h"

namespace tripod {

/// The real remoting transport: `POST <url>?target=<target>` with the JSON body as it is.
class CurlHttpClient : public AMFHttpClient {
 public:
  explicit CurlHttpClient(Log& log, HttpLimits limits = {}) : transfers_(log, limits) {}

  void doPost(const std::string& url, const std::string& target, const std::string& body, Callback callback) override;
  void poll() override { transfers_.poll(); }
  std::size_t inFlight() const override { return transfers_.inFlight(); }
  void waitForProgress(std::chrono::milliseconds limit) override { transfers_.waitForProgress(limit); }

 private:
  HttpTransfers transfers_;
};

/// The text with everything but letters, digits and "-._~" percent-encoded, for use in a URL.
std::string urlEncode(std::string_view text);

}  // namespace tripod
