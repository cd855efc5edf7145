/*
 * Answers a read-only request with the player's `issue` state, giving "0" for the four listed
 * fields as defaults.
 */
#include "realm/commands.h"

namespace tripod::realm {
namespace {

void get(Call& call) {
  const Record codex = call.me().state("issue");
  call.reply("info", codex.withDefaults({{"hero", "0"}, {"equip", "0"}, {"skill", "0"}, {"horse", "0"}}).wire());
}

}  // namespace

void addIssueCommands(Commands& commands) {
  commands.add("issue.get", get);
}

}  // namespace tripod::realm
