/*
 * Runs two update steps one after the other and turns their events into one caption and one
 * progress bar. The asset step is started first, the event of its end starts the patch step, and
 * the end of that calls the hook of the derived screen. The listeners therefore have to be
 * registered before the start.
 */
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
  last_progress_.reset();
  showStage(kNothingLoaded, 0);
  get<GET_ASSETS>().getVersion();
}

void UpdatingWindow::followUpdates() {
  listen<PackStarted>([this] { showStage(kNothingLoaded, 0); });
  listen<PatchStarted>([this] { showStage(kNothingLoaded, 0); });
  listen<PackProgress>([this](const PackProgress& pack) { showProgress(kLoading, pack.progress); });
  listen<UnzipProgress>([this](const UnzipProgress& unzip) { showProgress("正在解析资源：", unzip.progress); });
  listen<UnzipFailed>([this] { ui().setText("lbl_msg", "资源解析失败"); });
  listen<PackEnded>([this] { get<AUTO_UPDATE>().getVersion(); });
  listen<CheckStarted>([this] { showStage("正在检查资源...", 0); });
  listen<PatchProgress>(
      [this](const PatchProgress& patch) { showProgress(kLoading + patch.text + "...", patch.progress, patch.text); });
  listen<PatchEnded>([this] { onUpdated(); });
}

// The cap comes before the comparison, so 100 and then 103 for one file count as the same and are
// drawn once. After a reset there is no last value to match, so the first report is drawn.
void UpdatingWindow::showProgress(std::string_view caption, int percent, std::string_view file) {
  percent = std::min(percent, 100);
  Shown shown{percent, std::string(file)};
  if (std::exchange(last_progress_, shown) != shown) showStage(fmt::format("{}{}%", caption, percent), percent);
}

void UpdatingWindow::showStage(std::string_view text, int percent) {
  ui().setText("lbl_msg", text);
  ui().setPercent("LoadingBar_update", percent);
}

}  // namespace tripod
