#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// The lines that `World::announce` has added since the client's index.
void read(Call& call) {
  Amount newest = 0;
  Json lines = Json::list();
  for (const Record& line : call.world().shared("float_text").children()) {
    newest = line["index"];
    if (newest > call.body()["index"].toInt64()) lines.push(line.wire());
  }
  call.reply("index", newest);
  call.reply("retval", lines);
}

}  // namespace

void addFloatTextCommands(Commands& commands) {
  commands.add("float_text.read", read);
}

}  // namespace tripod::realm
