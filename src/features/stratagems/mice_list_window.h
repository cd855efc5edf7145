#pragma once

#include <memory>

#include "common/controls/tab_strip.h"
#include "common/display/discount.h"
#include "shell/window.h"

namespace tripod {

class cMice;

/// The lord's three stratagem slots with the draws (page 0), and every owned stratagem (page 1).
class MiceListWindow final : public WINDOW {
 public:
  static constexpr auto kName = kStratagemListWindow;
  explicit MiceListWindow(Client& client) : WINDOW(client, kName, "brisko/mice_list_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void catalogChange(int page);
  void showSlots();
  void showList();
  void fillRow(Widget& row, const std::shared_ptr<cMice>& stratagem);
  void tapSlot(int slot);
  /// The level from which the slot is open.
  int openingLevel(int slot) const;

  TabStrip tabs_;
  Discount discount_;
};

}  // namespace tripod
