#include "app/platform_dialog.h"

#include <fmt/core.h>

#include "model/account.h"
#include "model/player.h"
#include "native/native.h"

namespace tripod {
namespace {

/// What the player reads for a channel: its own name, or for the channel of a machine without one a word.
std::string channelName(const std::string& platform) {
  return platform == "local" ? "本地" : platform;
}

}  // namespace

PlatformDialog::PlatformDialog(Client& client)
    : Popup(client, "brisko/platform_dialog_ui.json", {.z = z_order::kPlatformDialog}) {}

void PlatformDialog::askToQuit() {
  if (!open()) return hide();
  ui().setText("lbl_title", "退出游戏");
  ui().setText("lbl_msg", "主公，确定要退出游戏吗？");
  ui().setVisible("btn_close_1", false);
  ui().onTap("btn_stay", [this] { hide(); });
  ui().onTap("btn_quit", [this] { native().endToLua(); });
}

void PlatformDialog::showUserCenter() {
  if (!open()) return;
  ui().setText("lbl_title", "用户中心");
  ui().setText("lbl_msg",
               fmt::format("帐号：{}\n渠道：{}", player().account.username, channelName(native().getPlatform())));
  ui().setVisible("btn_stay", false);
  ui().setVisible("btn_quit", false);
}

}  // namespace tripod
