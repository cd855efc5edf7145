/*
 * Passes the outcome of each OrderChecked signal to tell(), with the subscription tied to
 * lifetime().
 */
#include "features/shop/order_reports.h"

#include "proxy/pay_proxy.h"

namespace tripod {

OrderReports::OrderReports(Client& client) : Service(client) {
  signals().connect<OrderChecked>(lifetime(), [this](const OrderChecked& checked) { tell(checked.outcome); });
}

}  // namespace tripod
