/*
 * Asks the login server for the realms and announces the decoded list.
 */
#include "proxy/realm_proxy.h"

#include "data/fields.h"
#include "proxy/remoting_client.h"

namespace tripod {

void RealmProxy::getList() {
  // Must precede the call, since the address is read when the request is posted.
  get<RemotingClient>().useLoginServer();
  const auto onReply = [this](const Reply& reply) {
    if (reply.hasObject()) notify(RealmListLoaded{readRecord<std::vector<RealmInfo>>(reply.retval())});
  };
  doCall("realm.getList", {}, onReply, {.overlay = Overlay::kTransparent});
}

}  // namespace tripod
