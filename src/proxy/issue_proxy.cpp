/*
 * Stores the loaded codex info on the player, unless the reply holds no record.
 */
#include "proxy/issue_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_issue.h"

namespace tripod {

void IssueProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (reply.retval().isRecord()) player().issue.info = readRecord<IssueInfo>(reply["info"]);
}

}  // namespace tripod
