#pragma once

#include <optional>
#include <string>

namespace tripod {

class Tables;
struct BattleParams;

/// Where a fight takes place.
struct Scenery {
  /// For `BGM::fight`.
  std::string music;
  /// None for the layout's own.
  std::optional<std::string> background;
};

/// `byStageType`: the music follows the stage's type alone, whatever the kind of fight.
Scenery sceneryOf(const BattleParams& params, const Tables& tables, bool byStageType = false);

}  // namespace tripod
