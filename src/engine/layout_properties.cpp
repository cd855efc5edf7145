/*
 * Turns one widget's layout record into typed values and keeps track of which keys were asked for,
 * so that leftovers can be reported as unknown. The typed readers reach a field through value,
 * which marks it as read, and a reading that does not fit its kind ends in an error, while null
 * counts as absent. The order matters at the end: rejectUnread may run only after the caller has
 * asked for each key it supports.
 */
#include "engine/layout_properties.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/layout.h"

namespace tripod {
namespace {

/// `reading` is what the value gave when read as `expected`.
template <typename T>
std::optional<T> checked(std::string_view key, const Json& value, std::optional<T> reading, std::string_view expected) {
  // An absent key arrives here as null, whose reading is empty too. Testing the reading first
  // would make each optional key that was left out an error.
  if (value.isNull()) return std::nullopt;
  if (!reading) throw std::runtime_error(fmt::format("\"{}\" must be {}, not {}", key, expected, value.dump()));
  return reading;
}

// Splits at the percent sign. With a whole of 400, "100%-20" gives "100" and "-20", thus 400 - 20
// = 380, and "50%" has an empty rest, thus 200. A text with no percent sign or with two is no
// length.
std::optional<double> toLength(const Json& value, double whole) {
  if (value.isNumber()) return value.toNumber();
  const std::vector<std::string> terms = split(value.toText(), "%");
  if (terms.size() != 2) return std::nullopt;
  std::string_view rest = trim(terms[1]);
  if (rest.starts_with('+')) rest.remove_prefix(1);
  const auto percent = parseNumber(terms[0]);
  const auto offset = rest.empty() ? 0.0 : parseNumber(rest);
  if (!percent || !offset) return std::nullopt;
  return whole * *percent / 100 + *offset;
}

// The count is tested along with both items, so a third item spoils the pair instead of being
// ignored.
std::optional<Vec2> toPair(const Json& value, Size whole) {
  const auto x = toLength(value.at(0), whole.width);
  const auto y = toLength(value.at(1), whole.height);
  if (!x || !y || value.items().size() != 2) return std::nullopt;
  return Vec2{*x, *y};
}

}  // namespace

// Keeps references to the description and the layouts, so both must outlive this object. Each flag
// in read_ belongs to the field at the same index, which holds only while the description stays
// unchanged.
LayoutProperties::LayoutProperties(const Json& description, Size parentSize, Layouts& layouts)
    : description_(description), parentSize_(parentSize), layouts_(layouts), read_(description.fields().size()) {
  if (!description.isRecord()) throw std::runtime_error("expected a record, not " + description.dump());
  // Marks "note" as read, so a layout may carry a remark without rejectUnread refusing it.
  value("note");
}

const Json& LayoutProperties::value(std::string_view key) {
  static const Json kAbsent;
  std::size_t index = 0;
  for (const auto& [name, value] : description_.fields()) {
    if (name == key) {
      read_[index] = true;
      return value;
    }
    ++index;
  }
  return kAbsent;
}

std::optional<double> LayoutProperties::number(std::string_view key) {
  const Json& written = value(key);
  return checked(key, written, written.optNumber(), "a number");
}

std::optional<int> LayoutProperties::integer(std::string_view key) {
  const Json& written = value(key);
  return checked(key, written, written.optInt(), "a number");
}

std::optional<bool> LayoutProperties::flag(std::string_view key) {
  const Json& written = value(key);
  return checked(key, written, written.isBool() ? std::optional(written.toBool()) : std::nullopt, "true or false");
}

std::optional<std::string> LayoutProperties::text(std::string_view key) {
  const Json& written = value(key);
  return checked(key, written, written.optText(), "a text");
}

std::optional<Color> LayoutProperties::color(std::string_view key) {
  const auto name = text(key);
  return name ? std::optional(layouts_.color(*name)) : std::nullopt;
}

std::optional<double> LayoutProperties::width(std::string_view key) {
  const Json& written = value(key);
  return checked(key, written, toLength(written, parentSize_.width), "a length");
}

// A single 2 gives (2, 2); anything else, null included, is left to point.
std::optional<Vec2> LayoutProperties::scale(std::string_view key) {
  const Json& written = value(key);
  return written.isNumber() ? Vec2{written.toNumber(), written.toNumber()} : point(key);
}

std::optional<Vec2> LayoutProperties::point(std::string_view key) {
  const Json& written = value(key);
  // checked accepts null as well, but its argument is evaluated first, and toPair would then index
  // into a null value.
  if (written.isNull()) return std::nullopt;
  return checked(key, written, toPair(written, parentSize_), "a pair of lengths");
}

std::optional<Size> LayoutProperties::size(std::string_view key) {
  const auto pair = point(key);
  return pair ? std::optional(Size{pair->x, pair->y}) : std::nullopt;
}

// The index becomes an enumerator by a plain cast in choice, so the words must stand in the order
// of enumerators that count up from 0.
std::optional<int> LayoutProperties::wordIndex(std::string_view key, std::initializer_list<std::string_view> words) {
  const auto word = text(key);
  if (!word) return std::nullopt;
  const auto* found = std::ranges::find(words, *word);
  if (found != words.end()) return static_cast<int>(found - words.begin());
  throw std::runtime_error(fmt::format("\"{}\" must be one of {}, not \"{}\"", key, fmt::join(words, ", "), *word));
}

void LayoutProperties::rejectUnread() const {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    const auto& [key, value] = description_.fields()[i];
    // An unread key whose value is null passes, in keeping with the readers, which treat null as
    // absent.
    if (!read_[i] && !value.isNull()) throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
  }
}

}  // namespace tripod
