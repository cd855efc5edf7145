/*
 * Pages through the VIP descriptions, starting at the player's own level; turnTo sets the page and
 * update draws it.
 */
#include "features/shop/vip_window.h"

#include <fmt/core.h>

#include "data/shop_rows.h"
#include "data/tables.h"
#include "features/shop/vip_progress.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/shop_proxy.h"

namespace tripod {

void VipWindow::create(const WindowParams&) {
  ui().onTap("btn_prev", [this] { turnTo(page_ - 1); });
  ui().onTap("btn_next", [this] { turnTo(page_ + 1); });
  ui().onTap("btn_charge", [this] { windows().replaceWindow(kChargeWindow); });
  ui().onTap("btn_buy", [this] { get<ShopProxy>().getInfo(ShopTab::kPacks); });
}

void VipWindow::onEnter(const WindowParams&) {
  showBars();
  showVipProgress(find("pnl_detail"), player());
  turnTo(player().role.vip);
}

void VipWindow::turnTo(int page) {
  // Keeps the page between 1 and the number of rows, so the buttons need no checks. With 15 rows,
  // 16 becomes 15 and 0 becomes 1, which is also where a VIP 0 player starts.
  page_ = std::max(1, std::min(page, tables().BasicVipDesc.size()));
  update();
}

void VipWindow::update() {
  ui().setText("pnl_desc/Label_75187", fmt::format("VIP{}特权", page_));
  ui().setText("pnl_desc/lbl_desc", tables().BasicVipDesc[page_].detail);
}

}  // namespace tripod
