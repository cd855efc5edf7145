#pragma once

#include <memory>

#include "common/controls/tab_strip.h"
#include "model/display_item.h"
#include "shell/window.h"

namespace tripod {

class cItem;

/// The bag: the items held, but for fragments, with their uses and sales.
class StorageWindow final : public WINDOW {
 public:
  static constexpr auto kName = kBagWindow;

  explicit StorageWindow(Client& client) : WINDOW(client, kName, "brisko/storage_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void catalogChange(bool reset);
  void fillItem(Widget& row, const std::shared_ptr<cItem>& stack);
  void use(const std::shared_ptr<cItem>& stack);
  void useTen(const std::shared_ptr<cItem>& stack);
  /// Sends under the use lock, which closes only when the request has gone out.
  void send(bool sent) { locked_ = locked_ || sent; }

  TabStrip tabs_;
  int listed_ = 0;
  /// Keeps a second use from being sent while the first one's reply and its popup are pending.
  bool locked_ = false;
};

}  // namespace tripod
