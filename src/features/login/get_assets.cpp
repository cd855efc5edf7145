/*
 * Asks the server for a pack, downloads it, unpacks it and reports each stage by signal.
 * `PackEnded` closes the step on both good ways, with or without a download.
 */
#include "features/login/get_assets.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/user_defaults.h"
#include "native/native.h"
#include "shell/loading.h"

namespace tripod {
namespace {

constexpr auto kInstalledKey = "assets";
constexpr auto kDownloadFailed = "更新失败，请稍后重试！";

std::string packName(const std::string& version) {
  return "assets" + version + ".zip";
}

}  // namespace

void GET_ASSETS::getVersion() {
  loading().show();
  query(fmt::format("assets.php?platform={}&v={}", native().getPlatform(), native().getVersionCode()),
        [this](const Json& offer) {
          loading().hide();
          consider(offer);
        });
}

void GET_ASSETS::consider(const Json& offer) {
  // An answer without a size is unusable and offers a retry. A size of 0 or less means that there
  // is nothing to fetch, and then a version is not needed.
  const auto size = offer["size"].optNumber();
  if (!size) return offerRetry();
  const auto version = offer["version"].optNumber();
  // Versions are compared as numbers, so a stored "12" equals an offered 12. With "11" stored and
  // a positive size, assets12.zip is fetched.
  if (*size <= 0 || version == toNumber(defaults().get(kInstalledKey))) return signals().emit(PackEnded{});
  // The version becomes part of a file name.
  if (!version) return tell(kDownloadFailed);

  getAssets(numberToText(*version), offer["url"].toText());
  signals().emit(PackStarted{});
}

void GET_ASSETS::getAssets(const std::string& version, const std::string& url) {
  const auto onDone = [this, version](int code) { code == 0 ? unpack(version) : tell(kDownloadFailed); };
  const auto onProgress = [this](int percent) { signals().emit(PackProgress{percent}); };
  native().doHttpUtilsDownload(run().bind(onDone), run().bind(onProgress), url, packName(version), "");
}

void GET_ASSETS::unpack(const std::string& version) {
  const auto onDone = [this, version](int code) {
    if (code != 0) return signals().emit(UnzipFailed{});
    // Recorded only after a good unpacking: a failed one leaves the old number, and the pack is
    // fetched again at the next check. The assets are reloaded before `PackEnded`, so that its
    // listeners already find the new ones.
    defaults().set(kInstalledKey, version);
    defaults().flush();
    client().reloadAssets();
    signals().emit(PackEnded{});
  };
  const auto onProgress = [this](int percent) { signals().emit(UnzipProgress{percent}); };
  native().doUnZipAssets(run().bind(onDone), run().bind(onProgress), packName(version), "");
}

}  // namespace tripod
