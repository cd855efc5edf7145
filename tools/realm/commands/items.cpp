#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().items().wireList());
}

}  // namespace

void addItemsCommands(Commands& commands) {
  commands.add("items.getList", getList);
}

}  // namespace tripod::realm
