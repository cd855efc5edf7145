#include "proxy/camp_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_camp.h"

namespace tripod {

void CampProxy::appoint(std::string command, int id, int index) {
  doCall(std::move(command), {{"id", id}, {"index", index}}, [this](const Reply& reply) {
    if (!reply.retval().has("fujiang")) return;
    updateRecord(player().camp.info.fujiang, reply["fujiang"]);
    windows().replaceWindow("camp_fujiang");
  });
}

void CampProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().camp.info = readRecord<CampInfo>(reply.retval());
}

}  // namespace tripod
