#pragma once

#include "shell/window.h"

namespace tripod {

/// The player's floor of the ladder, three places above it to challenge, the cool-down between challenges and the
/// reward of the floor held when the last war ended.
class LadderWarWindow final : public WINDOW {
 public:
  static constexpr auto kName = kLadderWarWindow;
  static constexpr int kTargets = 3;
  explicit LadderWarWindow(Client& client) : WINDOW(client, kName, "brisko/tianti_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void showTarget(int slot) const;
  void showGift() const;
  void tick() const;
  void challenge(int slot);
  void showFirstVisitHint() const;
};

}  // namespace tripod
