#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.h"
#include "shell/service.h"

namespace tripod {

class Node;

/// Texts that rise and vanish over the current screen. They go when the screen changes, and none shows while no
/// screen is current.
class FloatTexts final : public Service {
 public:
  explicit FloatTexts(Client& client);

  /// From the middle of the screen, or from `node`.
  void showFloatlabel(std::string_view text, const Node* node = nullptr, Vec2 offset = {});
  /// The answer to a tap on an entry that leads nowhere yet, over the popup that holds the entry if there is one.
  void showComingSoon(const Node* entry = nullptr);
  void clear();

 private:
  Node& layer_;
};

}  // namespace tripod
