#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/geometry.h"

namespace tripod {

class LayoutExpander;
class Stage;
class Widget;

/// The pictures that a widget's description and its children's name.
std::vector<std::string> picturesNamedIn(const Json& description);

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
  /// The pictures that the file's widgets name, for decoding them ahead. Nothing for a missing or broken file.
  std::vector<std::string> pictures(std::string_view path);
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
