#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "base/json.h"
#include "native/curl_http_client.h"

namespace tripod {

/// The driven client's transport: real HTTP, unless a test steps in. Commands are named without their target prefix.
class Network final : public AMFHttpClient {
 public:
  struct Request {
    std::string command;
    Json body;
  };
  /// Gets each reply's text on its way to the client and returns what the client sees.
  using Filter = std::function<std::string(const Request& request, const std::string& replyText)>;

  explicit Network(Log& log) : http_(log), log_(log) {}

  /// The next request of that command never reaches the server and gets this `retval` in a good envelope.
  void answer(const std::string& command, const Json& retval);
  /// The same with a game error.
  void refuse(const std::string& command, int errorno) { answer(command, {{"errorno", errorno}}); }
  /// The same with the whole reply text; an empty one is a network failure.
  void answerText(const std::string& command, std::string text) { scripted_[command].push_back(std::move(text)); }
  /// Keeps the command's replies from the client until `release`.
  void hold(const std::string& command) { holding_.insert(command); }
  void holdAll() { holdingAll_ = true; }
  void release();
  /// The filter stays when the driver restarts its client.
  void setFilter(Filter filter) { filter_ = std::move(filter); }
  const Filter& filter() const { return filter_; }

  const std::vector<Request>& requests() const { return requests_; }
  int count(std::string_view command) const;
  /// Null when the command has not been sent.
  Json lastBody(std::string_view command) const;

  void doPost(const std::string& url, const std::string& target, const std::string& body, Callback callback) override;
  void poll() override;
  std::size_t inFlight() const override { return http_.inFlight() + due_.size(); }
  void waitForProgress(std::chrono::milliseconds limit) override;

 private:
  using Delivery = std::function<void()>;

  void arrive(const Request& request, const std::string& text, const Callback& callback);

  CurlHttpClient http_;
  Log& log_;
  std::vector<Request> requests_;
  std::map<std::string, std::deque<std::string>> scripted_;
  std::set<std::string> holding_;
  bool holdingAll_ = false;
  std::vector<Delivery> held_;
  std::vector<Delivery> due_;
  Filter filter_;
};

}  // namespace tripod
