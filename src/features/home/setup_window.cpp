/*
 * Wires the settings buttons once in create() and draws the sound switches in update(), on entry
 * and after a tap on either of them. The sound state lives in bgm() and se(); the window reads it
 * back and keeps no copy.
 */
#include "features/home/setup_window.h"

#include "features/home/cdkey_wnd.h"
#include "features/home/system_feedback.h"
#include "model/config.h"
#include "model/player.h"
#include "native/native.h"
#include "proxy/cdk_proxy.h"
#include "shell/reward_popups.h"
#include "shell/signals.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr auto kChannelWithoutFeedback = "uc";

void showSwitch(const Widget& button, bool on) {
  button.setVisible("img_opened", on);
  button.setVisible("img_closed", !on);
}

}  // namespace

void SetupWindow::create(const WindowParams&) {
  ui().onTap("btn_bgm", [this] {
    bgm().setOn();
    update();
  });
  ui().onTap("btn_se", [this] {
    se().setOn();
    update();
  });
  ui().onTap("btn_usercenter", [this] { native().doPlatformOpenUserCenter(); });
  ui().onTap("btn_change", [this] { get<CdkeyWnd>().show(); });
  ui().onTap("btn_feedback", [this] { get<ccSystemFeedback>().show(); });
  ui().onTap("btn_quit", [this] { quit(); });
  hideUnofferedRows();
  // The codes are entered in another popup, but the reward for a redeemed code is shown from here.
  listen<GiftCodeRedeemed>([this](const GiftCodeRedeemed& redeemed) { showRewards(client(), redeemed.data); });
}

void SetupWindow::hideUnofferedRows() {
  Widget& feedbackRow = find("pnl_feedback");
  Widget& quitRow = find("pnl_quit");
  feedbackRow.setVisible(native().getPlatform() != kChannelWithoutFeedback);
  // A user_center of 1 in the config hides the way to quit.
  quitRow.setVisible(player().config.user_center != 1);
  // The quit row moves up into the gap of a hidden feedback row, so visibility must be set first.
  if (!feedbackRow.isVisible()) quitRow.setPosition(feedbackRow.position());
}

void SetupWindow::onEnter(const WindowParams&) {
  showBars();
  update();
}

void SetupWindow::update() {
  showSwitch(find("btn_bgm"), bgm().getEnabled());
  showSwitch(find("btn_se"), se().getEnabled());
}

void SetupWindow::quit() {
  // Listeners hear of the logout before the start screen replaces this window.
  signals().emit(LoggedOut{});
  windows().replaceWindow(kStartWindow);
}

}  // namespace tripod
