/*
 * Sends a gift code and announces the items it gave; without a retval, nothing.
 */
#include "proxy/cdk_proxy.h"

namespace tripod {

void CdkProxy::getCDK(const std::string& code) {
  doCall("cdk.getCDK", {{"cdk", code}}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    notify(GiftCodeRedeemed{reply.gains.items_list});
  });
}

}  // namespace tripod
