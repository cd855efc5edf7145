#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().equips().wireList());
}

}  // namespace

void addEquipCommands(Commands& commands) {
  commands.add("equip.getList", getList);
}

}  // namespace tripod::realm
