#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scope.h"
#include "model/display_item.h"

namespace tripod {

class cHorse;

/// Opens "horse_feed", "horse_train" or "horse_inherit" for one mount. Without a parent they return to the stable.
struct MountParams {
  std::shared_ptr<cHorse> horse;
  std::string parent;
};

/// Brings the stable back after a release, with the merit to show.
struct MountsReleasedParams {
  DisplayItems gained;
};

/// Opens "horse_select" to pick a donor or mounts to release; on the lineup it is opened with `ChangeParams`.
struct MountSelectParams {
  std::vector<std::shared_ptr<cHorse>> candidates;
  /// Several may be ticked, and OK asks before it hands them on.
  bool release = false;
  /// Takes what was ticked. What should happen only while the picker is still open is bound to `picker`.
  std::function<void(const std::vector<std::shared_ptr<cHorse>>& mounts, const Scope& picker)> onChosen;
  /// The close button.
  std::function<void()> onClose;
};

}  // namespace tripod
