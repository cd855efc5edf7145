#pragma once

#include <string_view>
#include <typeinfo>

namespace tripod {

/// A window notification, valid while it is delivered. Each kind is a struct with its `kMethod` and its payload,
/// declared by whoever sends it.
class Notification {
 public:
  template <typename Kind>
  Notification(const Kind& kind) : method_(Kind::kMethod), type_(&typeid(Kind)), kind_(&kind) {}

  std::string_view method() const { return method_; }
  /// Null for a notification of another kind.
  template <typename Kind>
  const Kind* as() const {
    return is<Kind>() ? static_cast<const Kind*>(kind_) : nullptr;
  }
  /// Whether it is of one of these kinds.
  template <typename... Kinds>
  bool is() const {
    return ((*type_ == typeid(Kinds)) || ...);
  }

 private:
  std::string_view method_;
  const std::type_info* type_;
  const void* kind_;
};

/// A message box or a reward popup has closed.
struct PopupClosed {
  static constexpr auto kMethod = "popup_close";
};

/// The top-up screen is about to open; popups that would cover it must close.
struct OpenCharge {
  static constexpr auto kMethod = "open_charge";
};

}  // namespace tripod
