#pragma once

#include "shell/window.h"

namespace tripod {

class Armature;

/// Steps through the battles' skill effects by name and plays the chosen one over a sample portrait.
class BattleTestWindow final : public WINDOW {
 public:
  static constexpr auto kName = kBattleTestWindow;

  explicit BattleTestWindow(Client& client);

  const std::vector<std::string>& effects() const { return effects_; }

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override { params.acceptAny(); }
  /// The shared bars stay as they are.
  void onExit(bool) override {}

  void update();
  void step(int by);
  void play();

  /// Both outlive the screen: every creation adds the names once more, and the cursor keeps its place.
  std::vector<std::string> effects_;
  std::size_t cursor_ = 0;
};

}  // namespace tripod
