#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace tripod {

/// What a screen is opened with: one struct of any type, or nothing. A screen asks for the types that it knows, and
/// the window manager reports a struct that the screen never asked for. Structs that cross features are in
/// shell/params/.
class WindowParams {
 public:
  WindowParams() = default;
  template <typename Params>
  requires std::is_aggregate_v<Params> WindowParams(Params params) : params_(std::move(params)) {}

  /// Null when the screen was opened with something else.
  template <typename Params>
  const Params* as() const {
    const Params* params = std::any_cast<Params>(&params_);
    if (params) taken_ = true;
    return params;
  }
  template <typename Params>
  bool is() const {
    return as<Params>() != nullptr;
  }
  /// The struct's defaults when the screen was opened with something else.
  template <typename Params>
  Params get() const {
    return is<Params>() ? *as<Params>() : Params{};
  }
  bool empty() const { return !params_.has_value(); }
  /// Takes parameters of that type without using them.
  template <typename Params>
  void accept() const {
    as<Params>();
  }
  /// Takes whatever it holds, for a screen that keeps the parameters to read them later.
  void acceptAny() const { taken_ = true; }
  /// Whether the screen has asked for the type that it was opened with, if any.
  bool isTaken() const { return empty() || taken_; }
  /// The type's name, for reports.
  std::string typeName() const;

 private:
  std::any params_;
  mutable bool taken_ = false;
};

// Two notices that carry nothing, which a screen may ignore.

/// A battle returns to its caller.
struct BackParams {};

/// Rebuild the content from the containers.
struct UpdateParams {};

/// Show this page, tab or slot. Pages count from 0, as in a list, on every screen. Where a table, a reply or the
/// design names a page counted from 1, it becomes one through `fromOne` where it comes in, and nowhere else.
struct PageParams {
  int index = 0;

  static constexpr PageParams fromOne(int position) { return {position - 1}; }
};

}  // namespace tripod
