#pragma once

#include "common/controls/picker.h"
#include "shell/params/hero_params.h"

namespace tripod {

/// Chooses one hero: for a troop, as a donor, for training or as a deputy.
class HeroSelectWindow final : public Picker<cHero> {
 public:
  static constexpr auto kName = kHeroSelectWindow;
  explicit HeroSelectWindow(Client& client) : Picker(client, kName, "brisko/hero_select_ui.json", "hero_click") {}

 private:
  using Method = HeroSelectParams::Method;

  void onEnter(const WindowParams& params) override;
  void onNotification(const Notification& message) override;
  PickerRank rank(const cHero& hero) const override;
  void fillRow(Widget& row, const Pointer& hero) override;
  void onOk(const List& heroes) override;
  void onClose() override;

  List candidates() const;
  void showPreview(const HeroData& hero) const;

  HeroSelectParams params_;
};

}  // namespace tripod
