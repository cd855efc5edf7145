/*
 * Carries every request to the current server and sorts the replies. A foreground call goes
 * through `send` and `post`, holds the busy flag until its reply, and ends in `succeed` or in an
 * error box that may offer a retry or a top-up. Background calls share only `post` and the
 * decoding. Choosing a server sets the address and the target prefix that the next `post` uses.
 */
#include "proxy/remoting_client.h"

#include "base/log.h"
#include "engine/stage.h"
#include "model/account.h"
#include "model/player.h"
#include "model/role.h"
#include "native/native.h"
#include "shell/loading.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr auto kGateway = "amfphp/gateway.php";
constexpr int kNetworkFailure = -1;
constexpr int kTooFewIngots = 1007;
/// Marks a request sent again after its reply was lost, so that the server answers a command it has done already
/// without doing it twice (a purchase bought again, say).
constexpr auto kRetryMark = "retry=1";

// Works on its own copy, so the log shows asterisks while the request keeps the real values.
Json masked(Json data) {
  for (const char* secret : {"auth_key", "password", "new_password", "token", "cdk"}) {
    if (data.has(secret)) data.set(secret, "***");
  }
  return data;
}

/// An `error` that names no code is one all the same.
bool hasServerError(const Json& body) {
  return body.has("error") && body["error"]["code"].optNumber() != 0;
}

/// A reply without `error` skips the checks.
int gameError(const Json& body) {
  // `errorno` counts only beside an `error` that passed: with code 0 and `errorno` 1007 the result
  // is 1007, and with no `error` at all it is 0.
  return body.has("error") ? body["retval"]["errorno"].toInt() : 0;
}

Reply decode(const std::string& replyText) {
  std::optional<Json> body = Json::parse(replyText);
  // Text that does not parse and a JSON null both leave the body null, which the foreground
  // callback treats as a lost reply.
  if (!body || body->isNull()) return {};
  // Something other than a record, such as an empty list, names neither an error nor a result: a success that
  // carries nothing, which the handler judges as it judges any reply without its fields.
  if (!body->isRecord()) return {.body = Json::record(), .ok = true};
  // Judged before the body is moved into the reply; afterwards there would be nothing left to
  // read.
  const bool ok = !hasServerError(*body) && gameError(*body) == 0;
  return {.body = std::move(*body), .ok = ok};
}

void giveUp(const CallOptions& options) {
  if (options.onGiveUp) options.onGiveUp();
}

}  // namespace

RemotingClient::RemotingClient(Client& client) : Service(client) {
  useLoginServer();
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) {
    login_.reset();
    // Resetting the scope drops the pending reply, so its callback can no longer clear the flag;
    // left set, it would block every call after the next login.
    busy_ = false;
  });
}

void RemotingClient::useLoginServer() {
  server_url_ = native().getRemoteServerUrl() + kGateway;
  location_ = fmt::format("loginService{}", native().getVersionCode());
}

void RemotingClient::useRealm(std::string_view ip) {
  server_url_ = fmt::format("http://{}/{}", ip, kGateway);
  location_ = fmt::format("project{}", native().getVersionCode());
}

bool RemotingClient::doCall(std::string command, Json data, ReplyHandler handler, CallOptions options) {
  return send({std::move(command), std::move(data), std::move(handler), std::move(options)}, false);
}

bool RemotingClient::send(const Call& call, bool retry) {
  player().zero_clock_reset();
  log().cclog("{}: {} starts at {:.2f} s", server_url_, call.command, stage().time());
  if (busy_) {
    log().cclog("only one remote call at once!");
    return false;
  }

  busy_ = true;
  if (call.options.overlay != Overlay::kNone) loading().show(call.options.overlay == Overlay::kTransparent);
  // The callback keeps a copy of the whole call, because a lost reply may have it sent again.
  post(
      call.command, call.data, [this, call](const std::string& text) { RemotingClientCallback(call, text); }, retry);
  return true;
}

void RemotingClient::doCallInBackground(const std::string& command, Json data, ReplyHandler handler) {
  player().zero_clock_reset();
  // A platform given by the caller is dropped here, so `post` fills in the account's if there is
  // one; a foreground call keeps its own.
  data.erase("platform");
  post(command, std::move(data), [handler = std::move(handler)](const std::string& text) {
    if (handler) handler(decode(text));
  });
}

void RemotingClient::post(const std::string& command, Json data, std::function<void(const std::string&)> onReply,
                          bool retry) {
  if (!data.isRecord()) data = Json::record();
  const Account& account = player().account;
  // A zero guid and empty account fields are left out of the request instead of being sent blank.
  if (player().role.guid != 0) data.set("guid", player().role.guid);
  if (!account.sig_uid.empty()) data.set("sig_uid", account.sig_uid);
  if (!account.auth_key.empty()) data.set("auth_key", account.auth_key);
  if (!account.platform.empty() && !data.has("platform")) data.set("platform", account.platform);

  // With version code 12 on a realm, `piece.sell` becomes `project12.piece.sell`.
  const std::string target = location_ + "." + command;
  log().cclog("{} {}", target, masked(data).dump());
  native().amfHttpClient().doPost(retry ? server_url_ + "?" + kRetryMark : server_url_, target, data.dump(),
                                  login_.bind(std::move(onReply)));
}

void RemotingClient::RemotingClientCallback(const Call& call, const std::string& replyText) {
  // Cleared before anything else, so that a handler can send the next call itself, as the chained
  // initial loads do.
  busy_ = false;
  Reply reply = decode(replyText);
  // A failure hides the overlay even if this call showed none; a success without one leaves it
  // alone.
  if (call.options.overlay != Overlay::kNone || !reply.ok) loading().hide();
  if (reply.ok) return succeed(call, reply);

  if (reply.body.isNull()) {
    offerRetry(call);
  } else if (hasServerError(reply.body)) {
    const Json& error = reply.body["error"];
    showError(call, error["code"].toInt(), {.text = error["msg"].optText()});
  } else {
    log().cclog("{} refused with {}", call.command, gameError(reply.body));
    // The handler gets this refusal in place of a box, and the return keeps `alwaysCallback` from
    // running it a second time. An `ownError` of 0 means the call has none.
    if (call.options.ownError != 0 && gameError(reply.body) == call.options.ownError) {
      if (call.handler) call.handler(reply);
      return;
    }
    if (gameError(reply.body) == kTooFewIngots) return offerTopUp(call);
    showError(call, gameError(reply.body), {});
  }
  // This also follows a lost reply, so the handler may run once with a null body and again after a
  // retry.
  if (call.options.alwaysCallback && call.handler) call.handler(reply);
}

void RemotingClient::succeed(const Call& call, Reply& reply) {
  if (reply.retval().isRecord()) {
    // Gains are applied first so that the handler sees the new totals, while `RoleChanged` waits
    // until the handler has made its own changes.
    reply.gains = applyGains(player(), reply.retval());
    if (!reply.gains.inc_items.empty()) signals().emit(ItemsGained{});
  }
  log().cclog("{} ends at {:.2f} s", call.command, stage().time());
  if (call.handler) call.handler(reply);
  if (reply.retval().isRecord()) signals().emit(RoleChanged{});
}

void RemotingClient::offerRetry(const Call& call) {
  log().cclog("网络连接失败，重试");
  const auto retry = [this, call](Answer answer) {
    // Another call may have started while the box was open; `send` then refuses, and the call is
    // given up just as if the player had declined.
    if (answer != Answer::kOk || !send(call, true)) giveUp(call.options);
  };
  showError(call, kNetworkFailure, {.callback = retry, .ok_img = "btn_text_retry.png"});
}

void RemotingClient::offerTopUp(const Call& call) {
  const auto topUp = [this, options = call.options](Answer answer) {
    // Either answer ends the call, since it is not sent again after a top-up.
    giveUp(options);
    if (answer == Answer::kOk) windows().openCharge();
  };
  showError(call, kTooFewIngots,
            {.callback = topUp, .ok_img = "btn_text_charge.png", .cancel_img = "btn_text_close.png"});
}

void RemotingClient::showError(const Call& call, int code, Message message) {
  message.z = z_order::kErrorBox;
  // A message with its own callback decides there when to give up; adding `onClosed` as well could
  // report the failure twice.
  if (!message.callback) message.onClosed = call.options.onGiveUp;
  if (!messagebox().show(code, std::move(message))) giveUp(call.options);
}

}  // namespace tripod
