#pragma once

#include <memory>
#include <optional>

#include "common/controls/tab_strip.h"
#include "engine/scheduler.h"
#include "proxy/horse_proxy.h"
#include "shell/window.h"

namespace tripod {

class cHorse;

/// The stable: the player's mounts with their ways on, and the wild mount on offer for catching.
class HorseWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHorseWindow;
  explicit HorseWindow(Client& client) : WINDOW(client, kName, "brisko/horse_ui.json") {}

  /// The lord's level from which mounts can be caught.
  static constexpr int kCatchLevel = 8;
  /// The page of `PageParams` that opens the catching: the second.
  static constexpr int kCatchPage = 1;

 private:
  enum Tab { kOwnTab = 1, kCatchTab = 2 };

  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void showOwnTab();
  void fillRow(Widget& row, const std::shared_ptr<cHorse>& mount);
  /// Switches the tab buttons, and shows the hint of the first visit.
  void markCatchTab();
  /// The tab itself switches at once; the list's button waits for the offer.
  void askForOffer(const Widget& button, bool switchesTab);
  void showOffer();
  void showCountdown();
  void refresh();
  void openTalents(const std::shared_ptr<cHorse>& mount);

  TabStrip tabs_;
  std::optional<CatchOffer> offer_;
  Timer countdown_;
};

}  // namespace tripod
