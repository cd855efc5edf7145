#pragma once

#include <map>

#include "engine/node.h"

namespace tripod {

/// A moving point of an armature. It has numbered displays and shows one of them, display 0 at first, with that
/// node's position counting from the point.
class Bone : public Node {
 public:
  using Node::Node;

  /// Puts any node in place of the display of that index; null leaves the place empty.
  void setDisplay(std::shared_ptr<Node> node, int index = 0);
  /// Null when the place is empty.
  Node* display(int index = 0) const;
  /// -1 shows none. Meant for bones whose displays no keyframe switches.
  void showDisplay(int index);
  int displayIndex() const { return shown_; }

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return nullptr; }

 private:
  std::map<int, std::weak_ptr<Node>> displays_;
  int shown_ = 0;
};

}  // namespace tripod
