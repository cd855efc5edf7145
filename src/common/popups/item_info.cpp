#include "common/popups/item_info.h"

#include "common/display/info_card.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "proxy/items_proxy.h"

namespace tripod {
namespace {

/// How far the close button stands left of the middle when the use button is beside it.
constexpr double kBesideUse = 100;

}  // namespace

void ccItemInfo::show(int itemId, Amount held, ItemInfoHooks hooks) {
  const ItemRow* item = tables().BasicItems.find(itemId);
  if (!item || !open()) return;
  hooks_ = std::move(hooks);
  showTypeCard(ui(), *item);

  const bool usable = held > 0;
  auto& use = find("btn_use");
  use.setVisible(usable);
  use.setEnabled(usable);
  use.onTap([this, item] { this->use(*item); });

  auto& close = find("btn_close_1");
  const double middle = find("pnl_frame").size().width / 2;
  close.setPosition(usable ? middle - kBesideUse : middle, close.position().y);
  for (const char* button : {"btn_close_1", "btn_close"}) ui().onTap(button, [this] { decline(); });
}

void ccItemInfo::use(const ItemRow& item) {
  hide();
  // The key of a locked box is the server's to check.
  auto& items = get<ItemsProxy>();
  switch (item.type) {
    case ItemType::kLockedBox:
    case ItemType::kBox: items.open_hezi(item.id); break;
    case ItemType::kPill: items.use_danyao(item.id); break;
    case ItemType::kGiftPack: items.open_libao(item.id); break;
    default: break;
  }
}

void ccItemInfo::decline() {
  hide();
  if (hooks_.cancel) hooks_.cancel();
}

void ccItemInfo::onClosed() {
  if (const auto close = std::exchange(hooks_, {}).close) close();
}

}  // namespace tripod
