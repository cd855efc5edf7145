#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tripod {

/// The place that `relative` names below `root`, whether or not anything is there yet. Nothing when it is empty or
/// absolute, climbs with "..", or passes through a link.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& root, std::string_view relative);

/// Every plain file below `root`, in path order. Follows no link.
std::vector<std::filesystem::path> plainFilesBelow(const std::filesystem::path& root);

}  // namespace tripod
