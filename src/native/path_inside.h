#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tripod {

/// The place that `relative` names below `root`, whether or not anything is there yet. Nothing when it is empty or
/// absolute, climbs with "..", or passes through a link.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace tripod
