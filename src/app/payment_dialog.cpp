#include "app/payment_dialog.h"

namespace tripod {

PaymentDialog::PaymentDialog(Client& client)
    : Popup(client, "brisko/payment_dialog_ui.json", {.z = z_order::kPlatformDialog}) {}

void PaymentDialog::show(const PaymentOrder& order, PaymentAnswer answer) {
  if (!open()) return;
  ui().setText("lbl_product", order.productName);
  ui().setText("lbl_money", order.pay_money + "元");
  ui().setText("lbl_order", order.order_id);
  // Only this button holds the answer, so every other way of closing drops it and thereby cancels the payment.
  ui().onTap("btn_pay", [this, answer = std::move(answer)] {
    answer(true);
    hide();
  });
}

}  // namespace tripod
