#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tripod {

class Json;
class Layouts;

/// What a layout says about one widget. Each reader gives nothing for an absent key and throws for a value of the
/// wrong kind; a key that nobody has read by the end is an error too.
class LayoutProperties {
 public:
  LayoutProperties(const Json& description, Size parentSize, Layouts& layouts);

  std::optional<double> number(std::string_view key);
  std::optional<int> integer(std::string_view key);
  std::optional<bool> flag(std::string_view key);
  std::optional<std::string> text(std::string_view key);
  std::optional<Color> color(std::string_view key);
  /// A number, or a share of the parent's width.
  std::optional<double> width(std::string_view key);
  /// One number for both directions, or two.
  std::optional<Vec2> scale(std::string_view key);
  /// Two lengths, each a number or a share of the parent's size such as "50%" or "100%-20".
  std::optional<Vec2> point(std::string_view key);
  std::optional<Size> size(std::string_view key);
  /// The enumerator at the place of the key's word among `words`.
  template <typename Enum>
  std::optional<Enum> choice(std::string_view key, std::initializer_list<std::string_view> words) {
    const auto index = wordIndex(key, words);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
  }
  /// The value as it is written; null when absent.
  const Json& value(std::string_view key);

  void rejectUnread() const;

 private:
  std::optional<int> wordIndex(std::string_view key, std::initializer_list<std::string_view> words);

  const Json& description_;
  Size parentSize_;
  Layouts& layouts_;
  std::vector<bool> read_;
};

}  // namespace tripod
