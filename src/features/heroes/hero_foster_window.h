#pragma once

#include "common/controls/check_box_group.h"
#include "proxy/heros_proxy.h"
#include "shell/params/hero_params.h"
#include "shell/window.h"

namespace tripod {

/// Spends foster elixirs, and ingots for the better kind, on a hero's fostering points once or ten times.
class HeroFosterWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroFosterWindow;
  explicit HeroFosterWindow(Client& client) : WINDOW(client, kName, "brisko/hero_foster_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void choose(int option);
  void update();
  void foster();
  void close();

  CheckBoxGroup options_;
  /// These last for the run.
  HeroParams params_;
  std::shared_ptr<cHero> hero_;
  int option_ = 1;
};

/// Shows a hero's stats before and after a fostering; pending points are kept or dropped here.
class HeroFosterResultWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroFosterResultWindow;
  explicit HeroFosterResultWindow(Client& client) : WINDOW(client, kName, "brisko/hero_foster_result_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  /// Whether the result names an owned hero and changes that can be shown.
  bool isShowable() const;
  void show();
  void settle(HerosProxy::FosterVerdict verdict);
  void backToFostering(const std::shared_ptr<cHero>& hero);

  FosterResultParams result_;
};

}  // namespace tripod
