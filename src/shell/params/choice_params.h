#pragma once

#include <memory>
#include <string>

namespace tripod {

/// A picker or a result screen returns to the screen that opened it, which keeps the parameters of its last regular
/// opening.
template <typename Object>
struct ChoiceParams {
  /// One fixed word for each pair of screens, such as "select_ok".
  std::string callbackStr;
  /// Null when nothing was chosen.
  std::shared_ptr<Object> item;
};

}  // namespace tripod
