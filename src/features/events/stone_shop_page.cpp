/*
 * Lists the fixed exchange rows with the player's stone balance, and keeps a status line current
 * by a timer. A completed exchange runs update() again, which redraws the rows and the balance;
 * the timer touches only the status line and the charge button.
 */
#include "features/events/stone_shop_page.h"

#include "common/controls/list_screen.h"
#include "data/item_rows.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/events.h"
#include "model/player.h"
#include "model/role_items.h"
#include "proxy/event_shop_proxy.h"
#include "shell/item_icon.h"

namespace tripod {

void StoneShopPage::create() {
  ui().setText("lbl_time", periodText(player(), Event::kStoneShop));
  ui().onTap("btn_charge", [this] { windows().openCharge(); });
}

void StoneShopPage::onShow() {
  listen<StonesExchanged>([this] { update(); });
}

void StoneShopPage::update() {
  // Rows count from 0 and the table's ids from 1, so the ids must run without gaps up to the
  // table's size.
  showRows(ui(), tables().BasicStoneShop.size(), [this](Widget& row, int index) { fillRow(row, index + 1); });
  ui().setText("lbl_coin", player().items.getItemAmountById(kEventStone));
  showStatus();
  // update() also runs after each exchange; the test keeps a second timer from being started.
  if (!status_.active()) status_ = every(1, [this] { showStatus(); });
}

void StoneShopPage::fillRow(Widget& row, int id) const {
  const StoneShopRow& offer = tables().BasicStoneShop[id];
  row.setText("lbl_name", offer.name);
  row.setText("lbl_desc", offer.desc);
  row.setText("lbl_req_amount", offer.req_number);
  showIcon(row.find("img_icon"), offer.picture(), offer.grade);
  // The server decides: exchanging goes on after the event has closed, for as long as the page is listed.
  row.onTap("btn_get", [this, id] { get<EventShopProxy>().exchangeStones(id); });
}

void StoneShopPage::showStatus() const {
  const ActivityConfig* entry = scheduleOf(player(), Event::kStoneShop);
  // Evaluated at every tick, so the charge button goes and the remaining time appears when the
  // event closes while the page is open.
  const bool open = checkActivityOpened(player(), entry).open;
  ui().setVisible("btn_charge", open);
  ui().setEnabled("btn_charge", open);
  if (open) return ui().setText("lbl_status", "活动期间每充值1元赠送1仙石");
  ui().setText("lbl_status", "活动已关闭，剩余生成时间：" + getActivityEndShowRemainTime(player(), entry));
}

}  // namespace tripod
