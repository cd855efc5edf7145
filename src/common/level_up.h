#pragma once

#include "model/display_item.h"
#include "shell/popup.h"

namespace tripod {

/// The feature-unlock popup is about to open; popups that would lie beneath it must close.
struct FeatureUnlocking {
  static constexpr auto kMethod = "level_up_new_windws";
};

/// Announces the lord's new level. Closing it brings `LevelUpNew` when that level opens a feature.
class LevelUp final : public Popup {
 public:
  explicit LevelUp(Client& client);

  /// Also credits the level's currencies and items, which the server leaves out of its reply's gains.
  void show(int level);

 private:
  /// Credits the reward and returns what to show of it.
  DisplayItems getRewardStr(const Reward& reward);
  void showRewards(const DisplayItems& rewards);
  void onClosed() override;

  int level_ = 0;
};

}  // namespace tripod
