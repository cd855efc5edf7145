/*
 * Brings the files in the writable folder up to date with a patch list from the server.
 * getVersion() fetches the list, and apply() has checkLocalFiles() strike off what is already
 * there and delete what neither the list nor the manifest accounts for. next() then downloads the
 * remaining entries one at a time, each success starting the following one. A failed download
 * stops the chain with a message.
 */
#include "features/login/auto_update.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/asset_loader.h"
#include "base/numbers.h"
#include "data/fields.h"
#include "engine/user_defaults.h"
#include "native/native.h"
#include "shell/window_factory.h"

namespace tripod {
namespace {

/// The files that a pack has brought, as {"path": {"sum": "checksum"}}. None is shipped.
constexpr auto kManifest = "qx_assets.json";

bool inQXAssets(const Json& manifest, const std::string& path, const std::string& sum) {
  return manifest[path]["sum"].optText() == sum;
}

bool isPatchList(const Json& list) {
  return list.isList() && std::ranges::all_of(list.items(), [](const Json& entry) {
           // A missing size reads as -1 and rejects the whole list. An empty list passes and means
           // that there is nothing to fetch.
           return entry["filename"].optText() && entry["cksum"].optText() && entry["size"].toNumber(-1) >= 0;
         });
}

}  // namespace

void AUTO_UPDATE::Entry::fields(Fields& f) {
  f("filename", filename)("cksum", cksum)("path", path)("size", size);
}

void AUTO_UPDATE::getVersion() {
  query(fmt::format("patch.php?patch_code={}&platform={}", native().getPatchCode(), native().getPlatform()),
        [this](const Json& list) { isPatchList(list) ? apply(list) : offerRetry(); });
}

void AUTO_UPDATE::apply(const Json& list) {
  list_ = readRecord<std::vector<Entry>>(list);
  taken_ = 0;
  signals().emit(CheckStarted{});
  checkLocalFiles();

  // Entries of size 0 alone start no download, but they are fetched along with others if one is
  // larger.
  if (std::ranges::none_of(list_, [](const Entry& entry) { return entry.size > 0; })) {
    return signals().emit(PatchEnded{});
  }
  signals().emit(PatchStarted{});
  next();
}

void AUTO_UPDATE::checkLocalFiles() {
  // A manifest that is missing or cannot be parsed becomes an empty value.
  const Json manifest = Json::parse(client().assets().read(kManifest).value_or("")).value_or(Json());
  const std::filesystem::path& area = native().folders().writable;
  const HttpDownload& files = native().httpDownload();
  bool deleted = false;
  files.doCheckSum(area, [&](const std::string& cksum, const std::string& fullPath, const std::string& filename) {
    // The manifest is spared by name. Striking off comes first, so a file that is already current
    // is not fetched again.
    if (strikeOff(filename, cksum) || filename == kManifest) return;
    if (inQXAssets(manifest, std::filesystem::path(fullPath).lexically_relative(area), cksum)) return;
    deleted |= files.deleteFile(fullPath);
  });
  if (deleted) client().reloadAssets();
}

bool AUTO_UPDATE::strikeOff(const std::string& filename, const std::string& cksum) {
  const auto current = std::ranges::find_if(
      list_, [&](const Entry& entry) { return entry.filename == filename && entry.cksum == cksum; });
  if (current == list_.end()) return false;
  list_.erase(current);
  return true;
}

void AUTO_UPDATE::next() {
  // Counted before the download starts, so the progress text reads 1/5 during the first of five
  // files.
  if (taken_ < list_.size()) return update(list_[taken_++]);
  // Reached only when the last download has succeeded.
  defaults().set("patch_code", "0");
  defaults().flush();
  client().reloadAssets();
  signals().emit(PatchEnded{});
}

void AUTO_UPDATE::update(const Entry& entry) {
  const auto onDone = [this](int status, const std::string&) {
    HttpDownload::isSuccess(status) ? next() : tell("资源下载失败，请稍后重试！");
  };
  const auto onProgress = [this](std::int64_t total, std::int64_t done) {
    // A total of 0 or less gives no percentage and would break the division; 512 of 2048 gives 25.
    if (total <= 0) return;
    const int percent = clampToInt(static_cast<double>(done) / static_cast<double>(total) * 100);
    signals().emit(PatchProgress{percent, fmt::format("{}/{}", taken_, list_.size())});
  };
  native().httpDownload().doGet(native().getCDN() + "static/" + entry.path + entry.filename, entry.path, entry.filename,
                                run().bind(onDone), run().bind(onProgress), true, entry.cksum);
}

}  // namespace tripod
