#pragma once

namespace tripod {

/// The version text of the shipped files; a patch may bring another.
inline constexpr auto kBuildVersion = "v1.65 build 779";

}  // namespace tripod
