#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace tripod {

class AssetLoader;

/// What error messages call the widget of a description.
std::string describeWidget(const Json& description);

/// Resolves the styles, includes, overrides and repeats of layouts, which leaves plain properties and children. Throws
/// at the first fault.
class LayoutExpander {
 public:
  explicit LayoutExpander(const AssetLoader& assets) : assets_(assets) {}

  /// Read and expanded once.
  const Json& file(std::string_view path, int depth = 0);
  Json expand(const Json& description, int depth = 0);
  const Json& styleSheet();

 private:
  void overlay(Json& widget, const Json& description, int depth);
  void applyStyle(Json& widget, const std::string& style, int depth);
  void addChildren(Json& widget, const Json& children, int depth);
  void addCopies(Json& widget, const Json& description, int depth);
  void applyOverrides(Json& widget, const Json& overrides, int depth);

  const AssetLoader& assets_;
  std::optional<Json> styleSheet_;
  std::map<std::string, Json, std::less<>> files_;
};

}  // namespace tripod
