#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().skills().wireList());
}

}  // namespace

void addSkillsCommands(Commands& commands) {
  commands.add("skills.getList", getList);
}

}  // namespace tripod::realm
