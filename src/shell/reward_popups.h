#pragma once

#include "model/display_item.h"
#include "shell/popup.h"

namespace tripod {

/// Shows up to four gains side by side. More than four have no room in its row: they go to the items list, with the
/// same line of text, so that every gain is shown on the frame.
class GetItem final : public Popup {
 public:
  static constexpr int kPanels = 4;

  explicit GetItem(Client& client) : Popup(client, "brisko/get_item_ui.json") {}
  void show(const DisplayItems& list, std::string_view desc = "");

 private:
  void onHide() override { announce("get_item_close"); }
  void onClosed() override;
};

/// Shows any number of gains, or what a pack holds, in a list.
class ItemsListWnd final : public Popup {
 public:
  enum class Method { kGained, kPreview };

  explicit ItemsListWnd(Client& client) : Popup(client, "brisko/items_list_ui.json") {}
  /// `desc`, when given, is a line of text beneath the list.
  void show(const DisplayItems& list, Method method = Method::kGained, std::string_view desc = "");

 private:
  void onHide() override { announce("item_list_close"); }
  void onClosed() override;
};

/// Shows the gains in the popup that fits their number.
void showRewards(Client& client, const DisplayItems& list);

}  // namespace tripod
