#include "proxy/map_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_maps.h"

namespace tripod {

void MapProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().maps.info = readRecord<Table<ChapterRecord>>(reply.retval());
}

}  // namespace tripod
