/*
 * Prefers the text of a readable "version.txt" to the built-in constant, and trims either.
 */
#include "shell/version.h"

#include "base/asset_loader.h"
#include "base/text.h"

namespace tripod {

std::string buildVersion(const AssetLoader& assets) {
  return std::string(trim(assets.read("version.txt").value_or(kBuildVersion)));
}

}  // namespace tripod
