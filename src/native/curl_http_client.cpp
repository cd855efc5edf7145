#include "native/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

namespace tripod {

void CurlHttpClient::doPost(const std::string& url, const std::string& target, const std::string& body,
                            Callback callback) {
  HttpRequest request;
  request.url = url + (url.find('?') == std::string::npos ? "?" : "&") + "target=" + urlEncode(target);
  request.jsonBody = body;
  // An error page may well be JSON, and a reply without `error` would pass for a success.
  request.onDone = [callback = std::move(callback)](int status, const std::string& text) {
    if (callback) callback(status / 100 == 2 ? text : std::string());
  };
  transfers_.start(std::move(request));
}

std::string urlEncode(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace tripod
