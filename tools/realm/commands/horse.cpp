#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().horses().wireList());
}

}  // namespace

void addHorseCommands(Commands& commands) {
  commands.add("horse.getList", getList);
}

}  // namespace tripod::realm
