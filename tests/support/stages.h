#pragma once

namespace tripod {

// The last two stages of the first chapter.
inline constexpr int kFirstBoss = 8;
inline constexpr int kFirstTreasure = 9;

}  // namespace tripod
