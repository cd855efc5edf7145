#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().soldiers().wireList());
}

}  // namespace

void addSoldierCommands(Commands& commands) {
  commands.add("soldier.getList", getList);
}

}  // namespace tripod::realm
