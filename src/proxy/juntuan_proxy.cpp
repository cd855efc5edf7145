#include "proxy/juntuan_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_juntuan.h"

namespace tripod {

void JunTuanProxy::onDataInitCompleteHandler(const Reply& reply) {
  std::optional<LegionInfo>& info = player().juntuan.info;
  info.reset();
  if (reply["info"].isRecord()) info = readRecord<LegionInfo>(reply["info"]);
}

}  // namespace tripod
