#pragma once

#include <string_view>

#include "base/json.h"

namespace tripod {

class Driver;

/// Carries out one line of tripod-drive's input: `{"ok": true, ...}` or `{"ok": false, "error": "..."}`.
Json runCommand(Driver& driver, std::string_view line);

}  // namespace tripod
