#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().heros().wireList());
}

}  // namespace

void addHeroCommands(Commands& commands) {
  commands.add("hero.getList", getList);
}

}  // namespace tripod::realm
