#pragma once

#include "shell/params/hero_params.h"
#include "shell/popup.h"
#include "shell/window_names.h"

namespace tripod {

/// One hero with stats, innate move, fate bonds and story; for an owned one the door to fostering and inheritance.
class ccHeroDetail final : public Popup {
 public:
  explicit ccHeroDetail(Client& client) : Popup(client, "brisko/hero_detail_ui.json") {}

  /// `parent` is where the growth screens return. Does nothing without a hero, or while the popup is shown.
  void show(const std::shared_ptr<cHero>& hero, const std::string& parent = kLineupWindow);

 private:
  void showFigures(const cHero& hero);
  void showBonds(const cHero& hero);
  void offerGrowth(const char* button, bool offered, const char* window, const HeroParams& params);
};

}  // namespace tripod
