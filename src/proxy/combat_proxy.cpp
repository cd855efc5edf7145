#include "proxy/combat_proxy.h"

#include "data/fields.h"

namespace tripod {

void CombatProxy::fight(Guid d_guid, int type, int map_id) {
  Json body{{"assembly", 0}, {"d_guid", d_guid}, {"type", type}, {"map_id", map_id}};
  doCall("combat.go", std::move(body), [this](const Reply& reply) {
    DuelParams duel{.result = readRecord<combat::DuelRecord>(reply.body)};
    // Without a fight to replay the screen would stand empty with no way out, so it is not opened.
    if (!duel.result.retval || duel.result.retval->combat.empty()) return;
    duel.result.retval->items_list = reply.gains.items_list;
    windows().replaceWindow(kDuelWindow, std::move(duel));
  });
}

}  // namespace tripod
