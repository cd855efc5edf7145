#pragma once

#include "common/controls/check_box_group.h"
#include "shell/params/hero_params.h"
#include "shell/window.h"

namespace tripod {

/// Passes a higher hero's level to the target, for an inheritance pill or a secret one.
class HeroInheritWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroInheritWindow;
  explicit HeroInheritWindow(Client& client) : WINDOW(client, kName, "brisko/hero_inherit_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void showLevels();
  void pickDonor();
  void inherit();
  void close();

  CheckBoxGroup pills_;
  /// These last for the run.
  HeroParams params_;
  std::shared_ptr<cHero> donor_;
};

}  // namespace tripod
