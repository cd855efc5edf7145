/*
 * Shows gains either as a centred row of panels or, when they are too many for it, as a table.
 * Both popups emit `PopupClosed` once they are gone.
 */
#include "shell/reward_popups.h"

#include "engine/widgets/table_view.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr double kPanelWidth = 120;
constexpr double kPanelGap = 11;
/// What the list gives up below it for a line of text.
constexpr double kDescRoom = 40;

bool fitsInRow(const DisplayItems& list) {
  return std::ssize(list) <= GetItem::kPanels;
}

}  // namespace

void GetItem::show(const DisplayItems& list, std::string_view desc) {
  if (!fitsInRow(list)) return get<ItemsListWnd>().show(list, ItemsListWnd::Method::kGained, desc);
  if (!open()) return;
  ui().setText("lbl_desc", desc);

  const int count = std::ssize(list);
  // Half of the width that the row leaves free. Three panels take 3 * 120 + 2 * 11 = 382, and they
  // start at `left`, `left + 131` and `left + 262`.
  const double left = (kDesignSize.width - kPanelWidth * count - kPanelGap * (count - 1)) / 2;
  for (int i = 0; Widget * panel : showItemSlots(ui(), "pnl_item_", "item_bg", list)) {
    panel->setX(left + i * (kPanelWidth + kPanelGap));
    // `i` advances only here, after the line above has used it for the position.
    panel->setText("lbl_amount", shortAmount(list[i++]));
  }
}

void GetItem::onClosed() {
  signals().emit(PopupClosed{});
}

void ItemsListWnd::show(const DisplayItems& list, Method method, std::string_view desc) {
  if (!open()) return;
  ui().setText("Label_1054_Copy0", method == Method::kPreview ? "预览物品" : "获得物品");
  ui().setVisible("btn_close_1", method != Method::kPreview);
  ui().setText("lbl_desc", desc);
  auto& table = find<TableView>("sv_items");
  if (!desc.empty()) {
    // The layout is built afresh at each showing, so this shift does not add up from one to the
    // next.
    table.setY(table.position().y + kDescRoom);
    table.setSize({table.size().width, table.size().height - kDescRoom});
  }
  // The callback holds its own copy of the list, so rows can be filled after the caller's list is
  // gone.
  table.setRows(std::ssize(list), [list](Widget& row, int index) { showItemSlot(row, "ImageView_303", list[index]); });
}

void ItemsListWnd::onClosed() {
  signals().emit(PopupClosed{});
}

void showRewards(Client& client, const DisplayItems& list) {
  client.get<GetItem>().show(list);
}

}  // namespace tripod
