#include "proxy/skills_proxy.h"

#include "model/player.h"
#include "model/role_skills.h"

namespace tripod {

void SkillsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().skills.init(reply.retval());
}

}  // namespace tripod
