#pragma once

#include "native/payment.h"
#include "shell/popup.h"

namespace tripod {

/// The local channel's payment, in which no money moves.
class PaymentDialog final : public Popup {
 public:
  explicit PaymentDialog(Client& client);

  void show(const PaymentOrder& order, PaymentAnswer answer);
};

}  // namespace tripod
