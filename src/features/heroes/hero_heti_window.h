#pragma once

#include "shell/params/hero_params.h"
#include "shell/popup.h"
#include "shell/window.h"

namespace tripod {

struct HetiRow;

/// Makes a new hero from a recipe's materials and fusion pills.
class HeroHetiWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHeroHetiWindow;

  explicit HeroHetiWindow(Client& client) : WINDOW(client, kName, "brisko/hero_heti_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void showMaterial(int slot, int heroType);
  void compose();
  void showPills();
  void backToList();
  const HetiRow* recipe() const;

  HetiParams params_;
  /// Whether every material was there at the last showing.
  bool ready_ = false;
};

/// Shows what a fusion takes from each material and sends it, unless a needed hero is busy and its fragments short.
class HeroHeTiConfirm final : public Popup {
 public:
  explicit HeroHeTiConfirm(Client& client) : Popup(client, "brisko/hero_heti_confirm_ui.json") {}

  void show(const HetiRow& recipe);

 private:
  /// Fills panel `slot`, and returns whether that material is there.
  bool showMaterial(int slot, int heroType);
  void fuse(int recipe);
  void onClosed() override { announce("hero_heti_confirm_close"); }

  bool ready_ = false;
};

}  // namespace tripod
