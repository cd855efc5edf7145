/*
 * Sends each post either to the HTTP client or to a scripted reply; both ways end in `arrive`,
 * which filters the text and queues its delivery as due or held. `release` makes held deliveries
 * due, and callbacks run only in `poll`.
 */
#include "drive/network.h"

#include <algorithm>

#include "base/log.h"

namespace tripod {

void Network::answer(const std::string& command, const Json& retval) {
  answerText(command, Json{{"error", {{"code", 0}, {"msg", ""}}}, {"retval", retval}}.dump());
}

void Network::release() {
  holding_.clear();
  holdingAll_ = false;
  for (Delivery& delivery : std::exchange(held_, {})) due_.push_back(std::move(delivery));
}

int Network::count(std::string_view command) const {
  return static_cast<int>(std::ranges::count(requests_, command, &Request::command));
}

Json Network::lastBody(std::string_view command) const {
  const auto last = std::ranges::find(requests_.rbegin(), requests_.rend(), command, &Request::command);
  return last == requests_.rend() ? Json() : last->body;
}

void Network::doPost(const std::string& url, const std::string& target, const std::string& body, Callback callback) {
  // "role.login" becomes "login". Without a dot, `npos + 1` wraps to 0 and the whole target stays.
  const Request request{target.substr(target.find('.') + 1), Json::parse(body).value_or(Json())};
  requests_.push_back(request);

  if (auto& script = scripted_[request.command]; !script.empty()) {
    arrive(request, script.front(), callback);
    script.pop_front();
    return;
  }
  http_.doPost(url, target, body,
               [this, request, callback](const std::string& text) { arrive(request, text, callback); });
}

void Network::arrive(const Request& request, const std::string& text, const Callback& callback) {
  // The filter runs on arrival, so a reply that is held has already passed through it.
  const std::string seen = filter_ ? filter_(request, text) : text;
  (holdingAll_ || holding_.contains(request.command) ? held_ : due_).push_back([callback, seen] { callback(seen); });
}

void Network::poll() {
  http_.poll();
  // The queue is emptied first: a callback that posts a scripted command adds to the new `due_`,
  // not to the list in this loop.
  for (const Delivery& delivery : std::exchange(due_, {})) log_.guard(delivery);
}

void Network::waitForProgress(std::chrono::milliseconds limit) {
  if (due_.empty()) http_.waitForProgress(limit);
}

}  // namespace tripod
