#pragma once

#include <optional>

#include "common/display/troop_strip.h"
#include "shell/params/lineup_params.h"
#include "shell/window.h"

namespace tripod {

class cTroop;
struct SoldiersRefilled;

/// The lineup screen: the hub from which a troop gets its hero, gear, moves, mount and soldiers.
class HeroInfoWindow final : public WINDOW {
 public:
  static constexpr auto kName = kLineupWindow;
  explicit HeroInfoWindow(Client& client) : WINDOW(client, kName, "brisko/hero_info_ui.json") {}

  std::vector<std::string> foreseenPictures() const override;

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;
  void followChanges();
  void wireSlots();

  void rebuild();
  void update();
  void showSelectedTroop();
  void reportRefill(const SoldiersRefilled& refill);

  void tapEmptyHead(int sort, const Widget& head);
  /// For an exchange, the troop whose hero goes.
  void openHeroPicker(std::optional<int> exchanged);
  void returnHere(WindowParams params);
  /// Calls `action` with the selected troop when the widget is tapped, if there is such a troop.
  void onTroopTap(std::string_view widget, std::function<void(const cTroop&)> action);
  void tapMove(const cTroop& troop, int slot);
  void tapMount(const cTroop& troop);
  void tapEquipment(const cTroop& troop, int type);
  void tapSoldiers(const cTroop& troop);
  void openPicker(const char* window, int slot = 1);

  TroopStrip strip() const { return TroopStrip(ui()); }
  int selected() const { return strip().selected(); }
  /// Null unless the selected troop has a hero.
  std::shared_ptr<cTroop> selectedTroop() const;

  /// What the strip shows. The lineup can change while the screen is kept, as when the lord gains a level.
  TroopStrip::Heads heads_;
};

}  // namespace tripod
