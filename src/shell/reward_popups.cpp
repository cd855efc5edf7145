#include "shell/reward_popups.h"

#include <utility>

#include "engine/widgets/table_view.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr double kPanelWidth = 120;
constexpr double kPanelGap = 11;
/// What the list gains below it where a preview has no OK button.
constexpr double kButtonRoom = 60;

}  // namespace

void GetItem::show(const DisplayItems& list, std::string_view desc) {
  if (!open()) return;
  ui().setText("lbl_desc", desc);

  const int count = std::ssize(list);
  const double left = (kDesignSize.width - kPanelWidth * count - kPanelGap * (count - 1)) / 2;
  for (int i = 0; Widget * panel : showItemSlots(ui(), "pnl_item_", "item_bg", list)) {
    panel->setX(left + i * (kPanelWidth + kPanelGap));
    panel->setText("lbl_amount", shortAmount(list[i++]));
  }
}

void GetItem::showThen(const DisplayItems& list, std::function<void()> closed) {
  if (display()) return closed();
  show(list);
  if (!display()) return closed();
  closed_ = std::move(closed);
}

void GetItem::onClosed() {
  signals().emit(PopupClosed{});
  if (const auto closed = std::exchange(closed_, nullptr)) closed();
}

void ItemsListWnd::show(const DisplayItems& list, Method method) {
  if (!open()) return;
  ui().setText("Label_1054_Copy0", method == Method::kPreview ? "预览物品" : "获得物品");
  ui().setVisible("btn_close_1", method != Method::kPreview);
  auto& table = find<TableView>("sv_items");
  if (method == Method::kPreview) {
    table.setY(table.position().y - kButtonRoom);
    table.setSize({table.size().width, table.size().height + kButtonRoom});
  }
  table.setRows(std::ssize(list), [list](Widget& row, int index) { showItemSlot(row, "ImageView_303", list[index]); });
}

void showRewards(Client& client, const DisplayItems& list) {
  if (std::ssize(list) > GetItem::kPanels) return client.get<ItemsListWnd>().show(list);
  client.get<GetItem>().show(list);
}

}  // namespace tripod
