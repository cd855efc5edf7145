/*
 * Reads JSON records from assets and puts the place of a failure into its message. Each nested
 * level of work adds its own place in front while the exception travels outwards.
 */
#include "engine/json_asset.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/asset_loader.h"

namespace tripod {
namespace {

// Marks a message that already begins with a place, so that the next level joins with " > "
// instead of ": ".
struct LocatedError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

Json readJsonAsset(const AssetLoader& assets, std::string_view path) {
  const auto text = assets.read(path);
  if (!text) throw std::runtime_error("the file is missing");
  // This message serves text that parses but holds something other than a record.
  std::string error = "expected a record";
  auto json = Json::parse(*text, &error);
  if (!json || !json->isRecord()) throw std::runtime_error(error);
  return std::move(*json);
}

void locateErrors(std::string_view place, const std::function<void()>& work) {
  try {
    // The derived type has to be caught first, or the general handler would take it.
    work();
  } catch (const LocatedError& error) {
    throw LocatedError(fmt::format("{} > {}", place, error.what()));
  } catch (const std::exception& error) {
    throw LocatedError(fmt::format("{}: {}", place, error.what()));
  }
}

}  // namespace tripod
