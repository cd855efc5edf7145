#pragma once

#include "shell/popup.h"

namespace tripod {

struct LevelUpNewRow;

/// The player is leaving the current screen for a feature that has just opened.
struct LevelUpClosed {
  static constexpr auto kMethod = "level_up_close";
};

/// The poster of a feature that a new level opens. Its only way out leads to that feature.
class ccLevelUpNew final : public Popup {
 public:
  explicit ccLevelUpNew(Client& client);

  void show(const LevelUpNewRow& feature);

 private:
  void goTo(const LevelUpNewRow& feature);
};

}  // namespace tripod
