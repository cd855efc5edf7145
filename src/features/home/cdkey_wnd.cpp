/*
 * Reads the typed code, closes the popup and then sends the code; an empty field leaves the popup
 * open.
 */
#include "features/home/cdkey_wnd.h"

#include "engine/widgets/text_field.h"
#include "proxy/cdk_proxy.h"

namespace tripod {

void CdkeyWnd::show(std::function<void()> close) {
  if (!open()) return;
  close_ = std::move(close);
  find<TextField>("tf_key").onBegan([this] { ui().setText("tf_key", ""); });
  ui().onTap("btn_exchange", [this] { redeem(); });
}

void CdkeyWnd::redeem() {
  const std::string code = find("tf_key").text();
  if (code.empty()) return;
  hide();
  get<CdkProxy>().getCDK(code);
}

void CdkeyWnd::onClosed() {
  announce("item_list_close");
  // Emptied before the call, so the callback runs once even if it opens the popup again.
  if (const auto close = std::exchange(close_, {})) close();
}

}  // namespace tripod
