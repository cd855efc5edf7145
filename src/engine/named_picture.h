#pragma once

#include <string>
#include <string_view>

#include "engine/pictures.h"

namespace tripod {

/// The picture that a widget shows, with its grey form made when first needed.
class NamedPicture {
 public:
  NamedPicture() = default;
  /// An empty name gives no picture.
  NamedPicture(Pictures& pictures, std::string_view name);

  explicit operator bool() const { return static_cast<bool>(colored_); }
  const std::string& name() const { return name_; }
  Size size() const { return colored_.size(); }
  const Picture& get(bool grey) const;

 private:
  Pictures* pictures_ = nullptr;
  std::string name_;
  Picture colored_;
  mutable Picture grey_;
};

}  // namespace tripod
