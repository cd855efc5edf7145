#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tripod {
class Clock;
class Tables;
}  // namespace tripod

namespace tripod::realm {

struct Options {
  int port = 0;                        ///< 0 picks a free one.
  std::filesystem::path stateFile;     ///< Empty: nothing is kept.
  std::filesystem::path staticFolder;  ///< Asset packs and patch files. Empty: there are none.
  std::optional<std::int64_t> now;     ///< The server time at the start; it then moves with `clock`.
  std::uint64_t seed = 1;
  bool veteran = false;  ///< New characters start at level 60, guide done, rich, with a wide collection.
  /// The rules by which stored fights are fought and written: 0 today's, 1 and 2 those of the two earlier battle
  /// screens (`combat::RuleSet`), which replay only records of their own form.
  int replayRules = 0;
  const Clock* clock = nullptr;    ///< Null: the system's. It is read from the server's threads.
  const Tables* tables = nullptr;  ///< Null: the shipped tables are loaded.
};

}  // namespace tripod::realm
