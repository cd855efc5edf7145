/*
 * Registers two requests that store a player's progress in guidance: one passes a step to
 * passGuideStep, the other writes a flag on the role.
 */
#include "realm/guide.h"

#include "realm/commands.h"

namespace tripod::realm {
namespace {

void saveHint(Call& call) {
  // The position must lie between 1 and the size of the flag list, so a request cannot write
  // outside it.
  call.role().setFlag("first_guide", call.number("pos", 1, call.role().flags("first_guide").size()));
  call.replyFields(call.role(), {"first_guide"});
}

}  // namespace

void addGuideCommands(Commands& commands) {
  commands.add("help.save", [](Call& call) { passGuideStep(call.me(), call.number("step")); });
  commands.add("guide.save", saveHint);
}

}  // namespace tripod::realm
