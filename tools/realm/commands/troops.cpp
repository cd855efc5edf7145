#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().troops().wireList());
}

}  // namespace

void addTroopsCommands(Commands& commands) {
  commands.add("troops.getList", getList);
}

}  // namespace tripod::realm
