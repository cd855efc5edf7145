#pragma once

#include <memory>

#include "common/controls/tab_strip.h"
#include "shell/window.h"

namespace tripod {

class cHero;
class cItem;
struct HetiRow;

/// The player's heroes, their fragments, the heroes that can advance and the fusion recipes open to the player.
class HeroListWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroListWindow;
  enum Tab { kHeroes, kFragments, kAdvance, kFusion };

  explicit HeroListWindow(Client& client) : WINDOW(client, kName, "brisko/hero_list_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void onTab(int tab);
  void showTab(int tab);
  void showHeroes(bool advancing);
  /// `fresh` when the tab is built anew rather than in place.
  void showFragments(bool fresh);
  void showRecipes();
  void offerHints(int tab);

  void fillHero(Widget& row, const std::shared_ptr<cHero>& hero);
  void fillAdvancing(Widget& row, const std::shared_ptr<cHero>& hero);
  void fillFragment(Widget& row, const std::shared_ptr<cItem>& fragment);
  void fillRecipe(Widget& row, const HetiRow& recipe);
  void showPreview(int heroType);
  void sellFragments(const std::shared_ptr<cItem>& fragment);
  /// The recruitment result for a hero who has joined by fragments or advancement.
  void present(const std::shared_ptr<cHero>& hero);
  /// Its new type row takes the lord's name, for the rest of the run.
  void presentAdvanced(const std::shared_ptr<cHero>& hero);

  TabStrip tabs_;
};

}  // namespace tripod
