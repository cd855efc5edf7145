/*
 * Declares a hero picker that leaves the candidates, the order and the outcome to its opener's
 * parameters.
 */
#pragma once

#include "common/controls/picker.h"
#include "shell/params/hero_params.h"

namespace tripod {

/// Chooses one hero for whoever has opened it.
class HeroSelectWindow final : public Picker<cHero> {
 public:
  static constexpr auto kName = kHeroSelectWindow;
  explicit HeroSelectWindow(Client& client) : Picker(client, kName, "brisko/hero_select_ui.json", "hero_click") {}

 private:
  void onEnter(const WindowParams& params) override;
  PickerRank rank(const cHero& hero) const override;
  void fillRow(Widget& row, const Pointer& hero) override;
  void onOk(const List& heroes) override;
  void onClose() override;

  void showPreview(const HeroData& hero) const;

  // Outlives a single showing, so a return without parameters finds the earlier candidates and
  // callbacks again.
  HeroSelectParams params_;
};

}  // namespace tripod
