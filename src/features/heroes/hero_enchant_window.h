#pragma once

#include "shell/params/hero_params.h"
#include "shell/window.h"

namespace tripod {

struct HeroUpRow;

/// Raises a hero one advancement step for pills and merit; at the top step it turns the hero into its successor.
class HeroEnchantWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroEnchantWindow;
  explicit HeroEnchantWindow(Client& client) : WINDOW(client, kName, "brisko/hero_enchant_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void showStats();
  void showPrice(const HeroUpRow& price, bool atTop);
  bool isAtTop() const;
  void advance();
  void close();

  HeroParams params_;
};

}  // namespace tripod
