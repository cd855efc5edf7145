/*
 * Adds three window classes to the factory, then requests OrderReports and drops the reference,
 * because its constructor subscribes to order results.
 */
#include "features/shop/feature.h"

#include "features/shop/charge_window.h"
#include "features/shop/order_reports.h"
#include "features/shop/shop_list_window.h"
#include "features/shop/vip_window.h"

namespace tripod {

void registerShop(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ShopListWindow>();
  windows.add<ChargeWindow>();
  windows.add<VipWindow>();
  client.get<OrderReports>();
}

}  // namespace tripod
