#pragma once

#include <deque>
#include <optional>
#include <set>

#include "model/role_pay.h"
#include "proxy/proxy.h"

namespace tripod {

struct PayInfoLoaded {
  static constexpr auto kMethod = "getInfo";
};

/// The server has settled an order, and what it bought has been credited.
struct PaymentSettled {
  static constexpr auto kMethod = "pay_success";
  Amount stone = 0;
};

/// What the player is told about a checked order, wherever he is.
struct OrderChecked {
  std::string outcome;
};

/// The channel's payment has ended without an order to confirm.
struct PaymentEnded {
  static constexpr auto kMethod = "";
  std::string code;
  Amount stone = 0;
};

struct BonusClaimed {
  static constexpr auto kMethod = "get_stone";
  Amount stone = 0;
};

struct MonthCardClaimed {
  static constexpr auto kMethod = "get_month_card";
  Amount stone = 0;
};

struct MonthWheelTurned {
  static constexpr auto kMethod = "pan";
  /// The slot won, 1 to 6.
  int index = 0;
};

/// The requests of top-up. An order is made on the game server, paid through the channel and then confirmed in the
/// background, one at a time; only a confirmed order is credited.
class PayProxy final : public PROXY {
 public:
  explicit PayProxy(Client& client);

  /// `id` is the position in `config.pay_list`, or for wheel turns in `config.buy_pan_times`.
  void addOrder(int id, OrderType type = OrderType::kMonthCard);
  void addCheckOrder(std::string id);
  /// False when another call is pending.
  bool getInfo();
  void get_stone();
  void get_month_card();
  void pan();

 private:
  void openPayment(const Reply& order);
  void onPaymentResult(const std::string& code, const std::string& orderId, const std::string& stone);
  void nextCheck();
  void checkOrder();
  void onChecked(const Reply& reply);
  void onSettled(const Reply& reply);
  /// Tells the player what has become of an order, as soon as the message box is free.
  void askAgain(std::string id);
  void credit(const Reply& reply);
  /// False when the order brought no ingots.
  bool creditIngots(Amount stone, Amount vipExp);

  bool payment_open_ = false;
  std::deque<std::string> checkQueue_;
  /// The order being confirmed. It stays set during the pause before the next question.
  std::optional<std::string> orderid_;
  /// A channel may report a payment twice, and a server settles an order as often as it is asked.
  std::set<std::string> credited_;
  /// Ends at a logout, so that no order is credited to another character.
  Scope account_;
};

}  // namespace tripod
