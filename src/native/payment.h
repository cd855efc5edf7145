#pragma once

#include <functional>
#include <string>

namespace tripod {

/// An order of the game server, as the channel is asked to collect it.
struct PaymentOrder {
  std::string order_id;
  std::string pay_money;
  std::string stone;
  std::string guid;
  std::string realmId;
  std::string realmIp;
  std::string sign;
  std::string productName;
  std::string id;
};

inline constexpr const char* kPaymentPaid = "0";
inline constexpr const char* kPaymentCancelled = "1";

/// `orderId` is the id that "pay.checkOrder" accepts; it is empty unless `code` is `kPaymentPaid`.
using PaymentCallback =
    std::function<void(const std::string& code, const std::string& orderId, const std::string& stone)>;

/// The player's answer to the payment dialog. Only the first counts; dropping it unanswered cancels the payment.
using PaymentAnswer = std::function<void(bool paid)>;

}  // namespace tripod
