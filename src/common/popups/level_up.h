#pragma once

#include "shell/popup.h"

namespace tripod {

/// The feature-unlock popup is about to open; popups that would lie beneath it must close.
struct FeatureUnlocking {
  static constexpr auto kMethod = "level_up_new_windws";
};

/// Announces the lord's new level. Closing it brings `ccLevelUpNew` when that level opens a feature.
class ccLevelUp final : public Popup {
 public:
  explicit ccLevelUp(Client& client);

  /// Only shows the level's reward: the sender has credited it (`takeLevelUp`). A level that comes while another is
  /// shown is not shown.
  void show(int level);

 private:
  void onClosed() override;

  int level_ = 0;
};

}  // namespace tripod
