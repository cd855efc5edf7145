#include "features/shop/order_reports.h"

#include <fmt/core.h>

#include "engine/stage.h"
#include "proxy/pay_proxy.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

OrderReports::OrderReports(Client& client) : Service(client) {
  signals().connect<OrderChecked>(lifetime(), [this](const OrderChecked& checked) { report(checked.outcome); });
  // A claim is told wherever the player is by the time its reply comes.
  signals().connect<BonusClaimed>(
      lifetime(), [this](const BonusClaimed& bonus) { report(fmt::format("领取成功，累积获得元宝{}", bonus.stone)); });
  signals().connect<MonthCardClaimed>(lifetime(), [this](const MonthCardClaimed& card) {
    report(fmt::format("领取月卡成功，获得元宝{}", card.stone));
  });
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { account_.reset(); });
}

void OrderReports::report(const std::string& outcome) {
  if (messagebox().showText({.text = outcome})) return;
  stage().scheduler().after(account_, kRetrySeconds, [this, outcome] { report(outcome); });
}

}  // namespace tripod
