#include "features/shop/order_reports.h"

#include "engine/stage.h"
#include "proxy/pay_proxy.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

OrderReports::OrderReports(Client& client) : Service(client) {
  signals().connect<OrderChecked>(lifetime(), [this](const OrderChecked& checked) { report(checked.outcome); });
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { account_.reset(); });
}

void OrderReports::report(const std::string& outcome) {
  if (messagebox().showText({.text = outcome})) return;
  stage().scheduler().after(account_, kRetrySeconds, [this, outcome] { report(outcome); });
}

}  // namespace tripod
