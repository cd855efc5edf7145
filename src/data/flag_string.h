#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tripod {

/// A text with one digit per thing, counted from 1: claimed rewards, owned types, stars won.
/// Positions outside the text read as "0".
class FlagString {
 public:
  FlagString() = default;
  explicit FlagString(std::string text) : text_(std::move(text)) {}
  static FlagString parse(std::string_view text) { return FlagString(std::string(text)); }
  static FlagString zeros(int length);

  int digit(int position) const;
  bool isSet(int position) const { return digit(position) == 1; }
  /// Pads the text with "0" up to the position. Positions below 1 change nothing.
  void set(int position, int digit = 1);

  int size() const { return static_cast<int>(text_.size()); }
  const std::string& text() const { return text_; }
  bool operator==(const FlagString&) const = default;

 private:
  std::string text_;
};

}  // namespace tripod
