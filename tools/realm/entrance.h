#pragma once

#include <string>

#include "base/json.h"

namespace tripod::realm {

class World;

/// A command that comes before there is a character. Returns `retval`.
using EntranceCommand = Json (*)(World& world, const Json& body);

/// The login server's commands: accounts, the realm list and the announcement. Null for an unknown name.
EntranceCommand findLoginCommand(const std::string& name);

/// Those of the game server: "role.login", "role.register" and the announcement.
EntranceCommand findRoleCommand(const std::string& name);

}  // namespace tripod::realm
