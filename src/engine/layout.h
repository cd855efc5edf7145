#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/geometry.h"

namespace tripod {

class Stage;
class Widget;

/// Builds widget trees from the layout files that docs/layouts.md describes.
class Layouts {
 public:
  explicit Layouts(Stage& stage) : stage_(stage) {}

  /// A fresh, detached tree. A missing or broken file is reported, naming the file and the widget, and gives an empty
  /// panel.
  std::shared_ptr<Widget> load(std::string_view path);
  /// A fresh widget from a description written in code: `build({{"style", "button_red"}, {"text", "确定"}})`.
  std::shared_ptr<Widget> build(const Json& description);
  /// A colour of the style sheet, or "#rrggbb" or "#rrggbbaa". Throws for anything else.
  Color color(std::string_view name);
  /// Forgets the files read so far, so that patched ones are read anew.
  void purge();

 private:
  const Json& styleSheet();
  const Json& expandedFile(std::string_view path, int depth);
  Json expand(const Json& description, int depth);
  std::shared_ptr<Widget> instantiate(const Json& description, Size parentSize);

  Stage& stage_;
  std::optional<Json> styleSheet_;
  std::map<std::string, Json, std::less<>> files_;
};

}  // namespace tripod
