/*
 * Gives the request senders their shared ways to call the server and to show gains. Calls are
 * passed on to the remoting client, which handles errors before a foreground handler runs.
 */
#include "proxy/proxy.h"

#include "proxy/data_init.h"
#include "proxy/remoting_client.h"
#include "shell/reward_popups.h"

namespace tripod {

bool PROXY::doCall(std::string command, Json data, ReplyHandler handler, CallOptions options) const {
  return get<RemotingClient>().doCall(std::move(command), std::move(data), std::move(handler), std::move(options));
}

void PROXY::callForRecord(std::string command, Json data, ReplyHandler handler) const {
  doCall(std::move(command), std::move(data), [handler = std::move(handler)](const Reply& reply) {
    const Json& retval = reply.retval();
    // An empty list passes as an empty record; null, a scalar or a list with entries ends the call
    // without the handler.
    if (retval.isRecord() || (retval.isList() && retval.items().empty())) handler(reply);
  });
}

void PROXY::doCallInBackground(const std::string& command, Json data, ReplyHandler handler) const {
  get<RemotingClient>().doCallInBackground(command, std::move(data), std::move(handler));
}

void PROXY::showGains(const Reply& reply) const {
  showRewards(client(), reply.gains.items_list);
}

void PROXY::showGainsSideBySide(const Reply& reply) const {
  get<GetItem>().show(reply.gains.items_list);
}

void PROXY::load(std::string command) {
  // The next load starts from inside this handler, after the reply has been stored, so the loads
  // run one after another.
  doCall(std::move(command), {}, [this](const Reply& reply) {
    onDataInitCompleteHandler(reply);
    get<DataInit>().next();
  });
}

}  // namespace tripod
