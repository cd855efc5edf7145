#include "features/login/updating_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "features/login/auto_update.h"
#include "features/login/get_assets.h"

namespace tripod {
namespace {

constexpr auto kLoading = "正在载入资源更新：";
constexpr auto kNothingLoaded = "正在载入资源更新：0%";

}  // namespace

void UpdatingWindow::startUpdate() {
  ui().setVisible("pnl_progress", true);
  showStage(kNothingLoaded, 0);
  get<GET_ASSETS>().getVersion();
}

void UpdatingWindow::onNotification(const Notification& message) {
  if (message.is<PackStarted, PatchStarted>()) showStage(kNothingLoaded, 0);
  if (const auto* pack = message.as<PackProgress>()) showProgress(kLoading, pack->progress);
  if (const auto* unzip = message.as<UnzipProgress>()) showProgress("正在解析资源：", unzip->progress);
  if (message.is<UnzipFailed>()) ui().setText("lbl_msg", "资源解析失败");
  if (message.is<PackEnded>()) get<AUTO_UPDATE>().getVersion();
  if (message.is<CheckStarted>()) showStage("正在检查资源...", 0);
  if (const auto* patch = message.as<PatchProgress>()) showProgress(kLoading + patch->text + "...", patch->progress);
  if (message.is<PatchEnded>()) onUpdated();
}

void UpdatingWindow::showProgress(std::string_view caption, int percent) {
  percent = std::min(percent, 100);
  if (std::exchange(last_progress_, percent) != percent) showStage(fmt::format("{}{}%", caption, percent), percent);
}

void UpdatingWindow::showStage(std::string_view text, int percent) {
  ui().setText("lbl_msg", text);
  ui().setPercent("LoadingBar_update", percent);
}

}  // namespace tripod
