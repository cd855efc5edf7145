#pragma once

#include <vector>

#include "features/lineup/troop_strip.h"
#include "shell/params/lineup_params.h"
#include "shell/window.h"

namespace tripod {

class PageView;
class cTroop;
struct SoldiersRefilled;

/// The lineup screen: the hub from which a troop gets its hero, gear, moves, mount and soldiers.
class HeroInfoWindow final : public WINDOW {
 public:
  static constexpr auto kName = kLineupWindow;
  explicit HeroInfoWindow(Client& client) : WINDOW(client, kName, "brisko/hero_info_ui.json") {}

 private:
  /// What the strip and the pages show. It can change while the screen is kept, as when the lord gains a level.
  struct Roster {
    struct Page {
      int sort = 0;
      int icon = 0;
      bool operator==(const Page&) const = default;
    };
    /// One for each troop that has a hero.
    std::vector<Page> pages;
    int amount = 0;

    bool operator==(const Roster&) const = default;
  };

  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;
  void onNotification(const Notification& message) override;
  void wireSlots();

  Roster roster() const;
  void rebuild();
  void update();
  void showSelectedTroop();
  void reportRefill(const SoldiersRefilled& refill);

  void tapHead(int sort, const Widget& head);
  /// Calls `action` with the selected troop when the widget is tapped, if there is such a troop.
  void onTroopTap(std::string_view widget, std::function<void(const cTroop&)> action);
  void tapEquipment(const cTroop& troop, int type);
  void tapSoldiers(const cTroop& troop);
  void openPicker(const char* window, int slot = 1);

  PageView& pages() const;
  TroopStrip strip() const;
  /// The troop of the current page, from 1.
  int selected() const;
  /// Null unless that troop has a hero.
  std::shared_ptr<cTroop> selectedTroop() const;

  Roster shown_;
};

}  // namespace tripod
