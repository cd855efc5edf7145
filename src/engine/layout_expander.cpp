/*
 * Flattens layout descriptions into plain records that hold only properties and expanded children.
 * Everything goes through one overlay step, which lays a description over a widget and calls
 * itself for includes, styles, children, copies and overrides. The depth passed along grows with
 * each include or style, and so stops circular references. Expanded files and the style sheet are
 * cached for the life of the object.
 */
#include "engine/layout_expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/asset_loader.h"
#include "base/text.h"
#include "engine/geometry.h"
#include "engine/json_asset.h"

namespace tripod {
namespace {

constexpr std::string_view kLayoutFolder = "brisko/";
constexpr std::string_view kStyleSheet = "brisko/styles.json";
constexpr int kMaxDepth = 24;
// These keys steer the overlay and are not copied into the widget as properties.
constexpr std::array<std::string_view, 4> kCompositionKeys{"style", "include", "children", "set"};
constexpr std::array<std::string_view, 7> kRepeatKeys{"repeat", "each", "from", "as", "step", "columns", "row_step"};

/// The expanded description of the nearest descendant by name or path, as `Node::find` would choose it.
Json* findDescendant(Json& widget, std::string_view path) {
  // The search goes level by level. For "box/ok" the nearest "box" is settled first and "ok" is
  // sought only inside it; a second "box" is not tried.
  const std::size_t slash = path.find('/');
  std::vector<Json*> queue{&widget};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const Json& item : (*queue[next])["children"].items()) {
      auto& child = const_cast<Json&>(item);  // Part of `widget`, which is not constant.
      if (child["name"].toText() == path.substr(0, slash)) {
        return slash == path.npos ? &child : findDescendant(child, path.substr(slash + 1));
      }
      queue.push_back(&child);
    }
  }
  return nullptr;
}

Json substituted(const Json& value, std::string_view placeholder, std::string_view replacement) {
  // Replaces every occurrence within a text. Keys stay as they are, and so do numbers and other
  // plain values.
  if (value.isText()) return join(split(value.toText(), placeholder), replacement);
  if (!value.isList() && !value.isRecord()) return value;
  Json result = value.isList() ? Json::list() : Json::record();
  for (const Json& item : value.items()) result.push(substituted(item, placeholder, replacement));
  for (const auto& [key, field] : value.fields()) result.set(key, substituted(field, placeholder, replacement));
  return result;
}

Vec2 readStep(const Json& description, std::string_view key) {
  const Json& step = description[key];
  // A missing key passes, as a step is optional.
  if (!step.isNull() && !(step.at(0).isNumber() && step.at(1).isNumber())) {
    throw std::runtime_error(fmt::format("\"{}\" must be a pair of numbers", key));
  }
  return {step.at(0).toNumber(), step.at(1).toNumber()};
}

/// How far the copy of that 0-based index lies from the first.
Vec2 offsetOfCopy(const Json& description, int index) {
  const int columns = description["columns"].toInt();
  // With 3 columns, step (100, 0) and row_step (0, -50), index 4 is in row 1, one step along, at
  // (100, -50). Without a positive column count all copies share one row.
  const int row = columns > 0 ? index / columns : 0;
  return readStep(description, "step") * (index - row * columns) + readStep(description, "row_step") * row;
}

}  // namespace

std::string describeWidget(const Json& description) {
  // The first of these keys that holds text names the widget in error messages, the most specific
  // first.
  for (const std::string_view key : {"name", "style", "include", "type"}) {
    if (description[key].isText()) return description[key].toText();
  }
  return "panel";
}

const Json& LayoutExpander::styleSheet() {
  // A failed read throws before anything is stored, so the next call tries again.
  if (!styleSheet_) {
    locateErrors(kStyleSheet, [&] { styleSheet_ = readJsonAsset(assets_, kStyleSheet); });
  }
  return *styleSheet_;
}

const Json& LayoutExpander::file(std::string_view path, int depth) {
  auto found = files_.find(path);
  if (found == files_.end()) {
    // The entry is stored only after expansion succeeds. A file that includes itself is therefore
    // not found here but expanded again, until the depth limit throws.
    locateErrors(path, [&] { found = files_.emplace(path, expand(readJsonAsset(assets_, path), depth)).first; });
  }
  return found->second;
}

Json LayoutExpander::expand(const Json& description, int depth) {
  Json widget = Json::record();
  overlay(widget, description, depth);
  return widget;
}

// Later layers win: the include, then the styles in their order, then the description's own
// fields.
void LayoutExpander::overlay(Json& widget, const Json& description, int depth) {
  if (!description.isRecord()) throw std::runtime_error("expected a record, not " + description.dump());
  if (depth > kMaxDepth) throw std::runtime_error("styles or includes refer to each other without end");

  if (description.has("include")) {
    overlay(widget, file(std::string(kLayoutFolder) + description["include"].toText(), depth + 1), depth);
  }
  const Json& styles = description["style"];
  if (!styles.isNull() && !styles.isList()) applyStyle(widget, styles.toText(), depth);
  for (const Json& style : styles.items()) applyStyle(widget, style.toText(), depth);
  for (const auto& [key, value] : description.fields()) {
    if (std::ranges::count(kCompositionKeys, key) == 0) widget.set(key, value);
  }
  // Children are appended to those from the include and the styles rather than replacing them.
  addChildren(widget, description["children"], depth);
  // Overrides come last, so that they can reach every child added above.
  applyOverrides(widget, description["set"], depth);
}

void LayoutExpander::applyStyle(Json& widget, const std::string& style, int depth) {
  const Json& definition = styleSheet()["styles"][style];
  if (definition.isNull()) throw std::runtime_error(fmt::format("unknown style \"{}\"", style));
  // The sheet's definition is itself a description, so a style may build on other styles.
  overlay(widget, definition, depth + 1);
}

void LayoutExpander::addChildren(Json& widget, const Json& children, int depth) {
  if (!children.isNull() && !children.isList()) throw std::runtime_error("\"children\" must be a list");
  for (const Json& child : children.items()) {
    locateErrors(describeWidget(child), [&] {
      if (child.has("repeat") || child.has("each")) return addCopies(widget, child, depth);
      widget.field("children").push(expand(child, depth));
    });
  }
}

void LayoutExpander::addCopies(Json& widget, const Json& description, int depth) {
  const std::vector<Json>& each = description["each"].items();
  // Without "repeat" there is one copy for each entry of "each". With "repeat" 5 and three
  // entries, the last two copies stay plain.
  const int count = description["repeat"].toInt(static_cast<int>(each.size()));
  if (count < 1 || std::cmp_less(count, each.size())) {
    throw std::runtime_error("\"repeat\" must be at least 1, and no less than the length of \"each\"");
  }
  // Repeats nested inside are expanded first and fill in their own placeholder, so an outer number
  // needs a different "as" to reach them.
  const std::string placeholder = "{" + description["as"].toText("n") + "}";
  Json single = description;
  for (const std::string_view key : kRepeatKeys) single.erase(key);
  // Styles and includes are resolved once here; each copy then starts from the result.
  const Json original = expand(single, depth);

  for (int index = 0; index < count; ++index) {
    Json copy = original;
    const Vec2 offset = readStep(copy, "offset") + offsetOfCopy(description, index);
    copy.set("offset", Json::list({offset.x, offset.y}));
    // Laid over after the offset is set, so an entry with its own "offset" replaces the computed
    // place.
    if (std::cmp_less(index, each.size())) overlay(copy, each[static_cast<std::size_t>(index)], depth);
    // Numbers go in last and thus also reach texts that came from "each". "slot{n}" in the third
    // copy becomes "slot3" when counting from 1.
    widget.field("children").push(substituted(copy, placeholder, std::to_string(description["from"].toInt(1) + index)));
  }
}

void LayoutExpander::applyOverrides(Json& widget, const Json& overrides, int depth) {
  if (!overrides.isNull() && !overrides.isRecord()) throw std::runtime_error("\"set\" must be a record");
  for (const Json::Field& change : overrides.fields()) {
    locateErrors(change.first, [&] {
      Json* target = findDescendant(widget, change.first);
      if (!target) throw std::runtime_error("\"set\" finds no such widget");
      // The target is already expanded, so a style named in an override also beats the target's
      // own fields, and children given there are added to its own.
      overlay(*target, change.second, depth);
    });
  }
}

}  // namespace tripod
