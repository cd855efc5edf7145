#pragma once

#include "shell/params/horse_params.h"
#include "shell/window.h"

namespace tripod {

/// Trains one mount for silver or ingots, and leads to its talents.
class HorseTrainWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHorseTrainWindow;
  explicit HorseTrainWindow(Client& client) : WINDOW(client, kName, "brisko/horse_train_ui.json") {}

  /// Silver for one training, for each level of the mount.
  static constexpr Amount kSilverPerLevel = 100;

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void leave();

  MountParams params_;
};

}  // namespace tripod
