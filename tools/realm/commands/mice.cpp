#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.reply("list", call.me().mice().wireList());
  call.reply("equip", call.me().miceSlots().wire());
}

}  // namespace

void addMiceCommands(Commands& commands) {
  commands.add("mice.getList", getList);
}

}  // namespace tripod::realm
