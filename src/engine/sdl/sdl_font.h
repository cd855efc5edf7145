#pragma once

#include <filesystem>
#include <memory>

#include "engine/backend.h"

namespace tripod {

/// Null when the file is not a font.
std::shared_ptr<Font> openSdlFont(const std::filesystem::path& file);

}  // namespace tripod
