#pragma once

#include <string>

#include "base/json.h"

namespace tripod {

class AssetLoader;
class Log;

enum class TableShape {
  kRows,
  /// Rows of which the n-th has the id n.
  kRowsById,
  kListsOfRows,
  kKeyed,
};

/// The JSON of "data/<name>.json". A patched file that is not of that shape is logged and the shipped one taken; when
/// that is damaged too, the fault is reported and the result is null.
Json readTableFile(const AssetLoader& assets, Log& log, const std::string& name, TableShape shape);

}  // namespace tripod
