#pragma once

#include <functional>
#include <string_view>

#include "base/json.h"

namespace tripod {

class AssetLoader;

/// Throws when the file is missing or is no JSON record.
Json readJsonAsset(const AssetLoader& assets, std::string_view path);

/// Runs `work` and puts `place` before the message of what it throws. Nested, this gives "file > panel > button:
/// fault".
void locateErrors(std::string_view place, const std::function<void()>& work);

}  // namespace tripod
