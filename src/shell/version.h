#pragma once

#include <string>

namespace tripod {

class AssetLoader;

/// The version text of the shipped files.
inline constexpr auto kBuildVersion = "v1.65 build 779";

/// The text of the file "version.txt", where a patch has brought one, or else the shipped version.
std::string buildVersion(const AssetLoader& assets);

}  // namespace tripod
