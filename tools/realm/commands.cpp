/*
 * Fills the command table from a single list: groups.inc is read twice, first to declare a
 * function for each group, then to call each one in the constructor.
 */
#include "realm/commands.h"

#include <stdexcept>

namespace tripod::realm {

#define GROUP(name) void add##name##Commands(Commands& commands);
#include "realm/commands/groups.inc"
#undef GROUP

Commands::Commands() {
#define GROUP(name) add##name##Commands(*this);
#include "realm/commands/groups.inc"
#undef GROUP
}

// `emplace` keeps the first handler of a name, so a repeated name is reported here instead of
// being dropped in silence.
void Commands::add(const std::string& name, Handler handler) {
  if (!handlers_.emplace(name, std::move(handler)).second) throw std::logic_error("two commands are named " + name);
}

const Commands::Handler* Commands::find(const std::string& name) const {
  const auto handler = handlers_.find(name);
  return handler == handlers_.end() ? nullptr : &handler->second;
}

}  // namespace tripod::realm
