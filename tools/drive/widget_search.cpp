/*
 * Finds the widgets on show by path and describes them with paths of the same form.
 * `collectVisible` walks the tree, `visibleNamed` puts namesakes into the player's order, and
 * `matchStep` picks from that order by number. `pathOf` counts in the same order, so both
 * directions agree on what "name[2]" means.
 */
#include "drive/widget_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/stage.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_field.h"

namespace tripod {
namespace {

/// Whether some of the widget lies on the screen and within the lists around it.
bool isInSight(const Widget& widget) {
  Rect seen = widget.worldBox();
  // A box without area has no part that could be cut away, so it counts as in sight.
  if (seen.empty()) return true;
  for (const Node* above = widget.parent(); above; above = above->parent()) {
    // Only clipping nodes and the root cut the box; a child may hang over the edge of any other
    // parent.
    if (above->isClipping() || !above->parent()) seen = seen.intersection(above->worldBox());
  }
  return !seen.empty();
}

/// Those of that name, or without one all that have a name.
void collectVisible(const Node& parent, std::optional<std::string_view> name, std::vector<Widget*>& found) {
  for (const auto& child : parent.children()) {
    // A hidden node takes its whole subtree out. One that is merely out of sight does not: its
    // children are still searched.
    if (!child->isVisible()) continue;
    if (!child->name().empty() && (!name || child->name() == *name)) {
      auto* widget = dynamic_cast<Widget*>(child.get());
      if (widget && isInSight(*widget)) found.push_back(widget);
    }
    collectVisible(*child, name, found);
  }
}

/// The place, in drawing order, of the screen, bar or popup that holds the node.
int layerOf(const Node& node) {
  const auto& layers = node.stage().root().children();
  return static_cast<int>(std::ranges::find_if(layers, [&](const auto& layer) { return node.isWithin(*layer); }) -
                          layers.begin());
}

std::vector<Widget*> visibleNamed(const Node& parent, std::string_view name) {
  std::vector<Widget*> found;
  collectVisible(parent, name, found);
  std::ranges::reverse(found);  // Of two in one place, the one drawn later comes first.
  // The sort must be stable to keep the reversed order among equals. Centres at y 100.2 and 99.8
  // both round to 100 and count as one row, so x decides between them.
  std::ranges::stable_sort(found, {}, [](const Widget* widget) {
    const Vec2 centre = widget->worldBox().center();
    return std::tuple(-layerOf(*widget), -std::round(centre.y), centre.x);
  });
  return found;
}

std::vector<Widget*> matchStep(const Node& parent, std::string_view step) {
  const std::size_t bracket = step.find('[');
  if (bracket == std::string_view::npos || !step.ends_with(']')) return visibleNamed(parent, step);
  const auto all = visibleNamed(parent, step.substr(0, bracket));
  // In "name[2]" the bracket is at 4 and the size is 7, which leaves one character, the "2".
  // Positions count from 1, and one out of range matches nothing.
  const int position = toInt(step.substr(bracket + 1, step.size() - bracket - 2));
  if (position < 1 || position > std::ssize(all)) return {};
  return {all[position - 1]};
}

std::string pathOf(const Widget& widget) {
  const Node* above = widget.parent();
  while (above->parent() && (above->name().empty() || !dynamic_cast<const Widget*>(above))) above = above->parent();

  const auto namesakes = visibleNamed(*above, widget.name());
  // Finds the widget by its address, not its name. The first namesake gets no number, the third
  // becomes "name[3]".
  const auto position = std::ranges::find(namesakes, &widget) - namesakes.begin() + 1;
  const std::string step = position > 1 ? fmt::format("{}[{}]", widget.name(), position) : widget.name();
  // The cast holds because the loop above stops below the root only at a named widget. The root
  // itself is not part of a path.
  return above->parent() ? pathOf(static_cast<const Widget&>(*above)) + "/" + step : step;
}

Json describe(const Widget& widget) {
  const Rect box = widget.worldBox();
  Json rect;
  for (const double value : {box.x, box.y, box.width, box.height}) rect.push(std::round(value));

  Json description{{"path", pathOf(widget)}, {"rect", rect}, {"enabled", widget.isEnabled()}};
  const auto* field = dynamic_cast<const TextField*>(&widget);
  const std::string text = field ? field->shownText() : widget.text();
  if (!text.empty()) description.set("text", text);
  if (!widget.image().empty()) description.set("image", widget.image());
  if (const auto* bar = dynamic_cast<const LoadingBar*>(&widget)) description.set("percent", bar->percent());
  return description;
}

}  // namespace

std::vector<Widget*> findVisible(const Node& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::vector<Widget*> matches = matchStep(root, path.substr(0, slash));
  if (slash == std::string_view::npos) return matches;

  std::vector<Widget*> found;
  for (const Widget* match : matches) {
    // The rest of the path is looked up below each match in turn: with two rows, "row/ok[2]" gives
    // the second "ok" of each, the first row's before the other's.
    for (Widget* below : findVisible(*match, path.substr(slash + 1))) found.push_back(below);
  }
  return found;
}

Json describeWidgets(const Node& root) {
  std::vector<Widget*> widgets;
  // The descriptions keep the order of the tree; only lookups by path sort.
  collectVisible(root, std::nullopt, widgets);
  Json descriptions = Json::list();
  for (const Widget* widget : widgets) descriptions.push(describe(*widget));
  return descriptions;
}

}  // namespace tripod
