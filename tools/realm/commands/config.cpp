/*
 * Answers with the caller's configuration as the whole reply, without the envelope that other
 * replies carry.
 */
#include "realm/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

void get(Call& call) {
  call.replyWhole(configFor(call.me()));
  call.dropEnvelope();
}

}  // namespace

void addConfigCommands(Commands& commands) {
  commands.add("config.get", get);
}

}  // namespace tripod::realm
