#pragma once

#include <optional>

#include "proxy/reply.h"
#include "shell/service.h"

namespace tripod {

struct Message;

/// The one channel to both servers. It signs requests, shows every error itself and applies a reply's gains and
/// losses before the handler sees it. Showing the gains is the handler's, once it has judged the reply.
class RemotingClient final : public Service {
 public:
  explicit RemotingClient(Client& client);

  /// Where the following commands go.
  void useLoginServer();
  void useRealm(std::string_view ip);

  /// Sends a foreground call. False when another is pending: then nothing is sent, shown or called.
  bool doCall(std::string command, Json data, ReplyHandler handler, CallOptions options = {});
  /// Sends at once, beside whatever is pending. The handler runs for every outcome; nothing is shown or applied.
  void doCallInBackground(const std::string& command, Json data, ReplyHandler handler);
  bool isBusy() const { return busy_; }

 private:
  struct Call {
    std::string command;
    Json data;
    ReplyHandler handler;
    CallOptions options;
  };

  /// A retry is marked as one beside the target, so that a server that has answered the body already answers it
  /// again without doing the command twice.
  bool send(const Call& call, bool retry);
  void post(const std::string& command, Json data, std::function<void(const std::string&)> onReply, bool retry = false);
  void RemotingClientCallback(const Call& call, const std::string& replyText);
  void succeed(const Call& call, Reply& reply);
  void offerRetry(const Call& call);
  void offerTopUp(const Call& call);
  void showError(const Call& call, int code, Message message);

  std::string server_url_;
  std::string location_;
  bool busy_ = false;
  /// Ends at logout, so that a late reply reaches neither the start screen nor the next account.
  Scope login_;
};

}  // namespace tripod
