/*
 * Runs HTTP requests on one libcurl multi handle without holding up the frame. `start` queues a
 * `Transfer`, which owns the data libcurl points into; each `poll` moves the bytes on, turns
 * finished handles into a status, reports progress and then runs `onDone`. A transfer counts as
 * finished once its `status` is set, by `start` or by `collectResults`.
 */
#include "native/http_transfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "base/log.h"

namespace tripod {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

bool isLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

// libcurl holds its address from `configure` on, so it must not move; `std::list` keeps it in
// place, even through `splice`. `handle` is declared after `request` and `headers` so that it is
// destroyed before the data it points to.
struct HttpTransfers::Transfer {
  HttpRequest request;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  std::string body;
  std::int64_t mostBytes = 0;
  std::int64_t received = 0;
  std::int64_t reported = 0;
  std::optional<int> status;

  // libcurl passes 1 as the size, so `count` is the number of bytes. Returning less than `count`
  // ends the transfer with a write error, which becomes `kFailed`.
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->take({bytes, count}) ? count : 0;
  }

  bool take(std::string_view bytes) {
    received += std::ssize(bytes);
    if (received > mostBytes) return false;
    if (request.sink) return request.sink(bytes);
    body += bytes;
    return true;
  }

  void configure(const HttpLimits& limits) {
    CURL* easy = handle.get();
    mostBytes = request.sink ? limits.fileBytes : limits.replyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.stall.count()));
    // Ends a transfer that stays below one byte a second for the stall time. A download with a
    // `sink` has no limit on its total time.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    if (!request.sink) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.reply.count()));
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.jsonBody) configurePost();
  }

  void configurePost() {
    CURL* easy = handle.get();
    // The bare "Expect:" removes that header, so libcurl does not wait for a "100 Continue" before
    // it sends the body.
    headers.reset(curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // libcurl does not copy this data, so `request.jsonBody` must stay unchanged until the
    // transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.jsonBody->data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.jsonBody->size()));
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    // On a kept connection that dies libcurl sends the request again by itself, which could buy a thing twice.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }
};

HttpTransfers::HttpTransfers(Log& log, HttpLimits limits) : log_(log), limits_(limits), multi_(curl_multi_init()) {}

HttpTransfers::~HttpTransfers() {
  for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.handle.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void HttpTransfers::start(HttpRequest request) {
  Transfer& transfer = transfers_.emplace_back();
  transfer.request = std::move(request);
  transfer.configure(limits_);
  // A handle that was not added never yields a message, so its status is set here and the next
  // `poll` delivers it.
  if (curl_multi_add_handle(multi_, transfer.handle.get()) != CURLM_OK) transfer.status = kFailed;
}

void HttpTransfers::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  collectResults();

  // Finished transfers leave the list before their callbacks run, so `onDone` may call `start`,
  // and `inFlight` no longer counts them.
  std::list<Transfer> finished;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    const auto transfer = next++;
    reportProgress(*transfer);
    if (transfer->status) finished.splice(finished.end(), transfers_, transfer);
  }
  for (Transfer& transfer : finished) {
    log_.guard([&] { transfer.request.onDone(*transfer.status, transfer.body); });
  }
}

std::size_t HttpTransfers::inFlight() const {
  return transfers_.size();
}

void HttpTransfers::waitForProgress(std::chrono::milliseconds limit) {
  if (!transfers_.empty()) curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void HttpTransfers::collectResults() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    // Handle and result are copied first, because removing the handle below makes `message`
    // invalid.
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    long status = kFailed;
    if (result == CURLE_OK) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    } else {
      log_.cclog("request failed: {}", curl_easy_strerror(result));
      transfer->body.clear();
    }
    transfer->status = static_cast<int>(status);
    curl_multi_remove_handle(multi_, easy);
  }
}

void HttpTransfers::reportProgress(Transfer& transfer) {
  if (!transfer.request.onProgress || transfer.received == transfer.reported) return;
  transfer.reported = transfer.received;
  curl_off_t total = 0;
  curl_easy_getinfo(transfer.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // libcurl gives -1 for an unknown length, which is passed on as 0.
  log_.guard([&] { transfer.request.onProgress(std::max<std::int64_t>(total, 0), transfer.received); });
}

}  // namespace tripod
