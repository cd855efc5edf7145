/*
 * Loads a JSON table in two attempts, first the asset that `read` finds and then the shipped copy.
 * `decode` gives an empty optional for absent text, broken JSON and a wrong shape alike, so the
 * reader needs one test for each attempt.
 */
#include "data/table_file.h"

#include <algorithm>

#include "base/asset_loader.h"
#include "base/log.h"

namespace tripod {
namespace {

bool holdsOnlyRows(const Json& list) {
  return list.isList() && std::ranges::all_of(list.items(), &Json::isRecord);
}

bool idsCountUp(const Json& rows) {
  int position = 0;
  // Such tables are looked up by position, so each id must equal its place: 1, 2, 4 fails at the
  // third row.
  return std::ranges::all_of(rows.items(), [&](const Json& row) { return row["id"].toInt() == ++position; });
}

bool hasShape(const Json& table, TableShape shape) {
  if (shape == TableShape::kKeyed) return !table.fields().empty();
  // An empty list counts as damage, so it too leads to the shipped copy.
  if (table.items().empty()) return false;
  if (shape == TableShape::kListsOfRows) return std::ranges::all_of(table.items(), holdsOnlyRows);
  return holdsOnlyRows(table) && (shape != TableShape::kRowsById || idsCountUp(table));
}

std::optional<Json> decode(const std::optional<std::string>& text, TableShape shape) {
  auto table = text ? Json::parse(*text) : std::nullopt;
  if (table && !hasShape(*table, shape)) table.reset();
  return table;
}

}  // namespace

Json readTableFile(const AssetLoader& assets, Log& log, const std::string& name, TableShape shape) {
  const std::string path = "data/" + name + ".json";
  if (auto table = decode(assets.read(path), shape)) return std::move(*table);
  if (auto shipped = decode(assets.readShipped(path), shape)) {
    log.cclog("The patched table {} is damaged; using the shipped one", name);
    return std::move(*shipped);
  }
  log.report("The table " + name + " is missing or damaged");
  return {};
}

}  // namespace tripod
