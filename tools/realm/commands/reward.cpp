#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// The claim records are the children of "claims", keyed by catalogue. The `Ledger` counts the ingots spent.
void getInfo(Call& call) {
  const Record state = call.me().state("reward");
  call.reply("list", state.child("claims").wireList());
  call.reply("xiaofei", std::to_string(state["xiaofei"]));
  call.reply("xiaofei2", std::to_string(state["xiaofei"]));
  call.reply("xiaofei_daily", call.me().today("reward")["xiaofei_daily"]);
  call.reply("charge_stone", state["charge_stone"]);
  call.reply("charge_stone_new_realm", state["charge_stone"]);
}

}  // namespace

void addRewardCommands(Commands& commands) {
  commands.add("reward.getInfo", getInfo);
}

}  // namespace tripod::realm
