#include "proxy/camp_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_camp.h"

namespace tripod {

void CampProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().camp.info = readRecord<CampInfo>(reply.retval());
}

}  // namespace tripod
