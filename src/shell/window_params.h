#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace tripod {

/// What a screen is opened with: one struct of any type, or nothing. A screen asks for the types that it knows.
/// Structs that cross features are in shell/params/.
class WindowParams {
 public:
  WindowParams() = default;
  template <typename Params>
  requires std::is_aggregate_v<Params> WindowParams(Params params) : params_(std::move(params)) {}

  /// Null when the screen was opened with something else.
  template <typename Params>
  const Params* as() const {
    return std::any_cast<Params>(&params_);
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

 private:
  std::any params_;
};

/// A battle returns to its caller.
struct BackParams {};

/// Rebuild the content from the containers.
struct UpdateParams {};

/// Show this page, tab or slot, counted from 1.
struct PageParams {
  int index = 1;
};

}  // namespace tripod
