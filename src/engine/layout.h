#pragma once

#include <memory>
#include <string_view>

#include "base/json.h"
#include "engine/geometry.h"

namespace tripod {

class LayoutExpander;
class Stage;
class Widget;

/// Builds widget trees from the layout files that docs/layouts.md describes.
class Layouts {
 public:
  explicit Layouts(Stage& stage);
  ~Layouts();

  /// A fresh, detached tree. A missing or broken file is reported, naming the file and the widget, and gives an empty
  /// panel.
  std::shared_ptr<Widget> load(std::string_view path);
  /// A fresh widget from a description written in code: `build({{"style", "button_red"}, {"text", "确定"}})`.
  /// Throws when it is faulty.
  std::shared_ptr<Widget> build(const Json& description);
  /// A colour of the style sheet, or "#rrggbb" or "#rrggbbaa". Throws for anything else.
  Color color(std::string_view name);
  /// Forgets the files read so far, so that patched ones are read anew.
  void purge();

 private:
  std::shared_ptr<Widget> instantiate(const Json& description, Size parentSize);

  Stage& stage_;
  std::unique_ptr<LayoutExpander> expander_;
};

}  // namespace tripod
