#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// A player without a legion gets no `info`.
void getInfo(Call& call) {
  call.reply("guild_war", Json::list());
}

}  // namespace

void addGuildCommands(Commands& commands) {
  commands.add("guild.getInfo", getInfo);
}

}  // namespace tripod::realm
