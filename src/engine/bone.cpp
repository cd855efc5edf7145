/*
 * Swaps numbered child nodes by toggling their visibility. The map holds weak pointers, so a
 * display that has gone or moved to another parent reads as an empty place.
 */
#include "engine/bone.h"

namespace tripod {

void Bone::setDisplay(std::shared_ptr<Node> node, int index) {
  Node* former = display(index);
  // Putting the same node in again must not detach it first.
  if (former && former != node.get()) former->removeFromParent();
  displays_[index] = node;
  if (!node) return;
  node->setVisible(index == shown_);
  addChild(std::move(node));
}

Node* Bone::display(int index) const {
  const auto place = displays_.find(index);
  if (place == displays_.end()) return nullptr;
  // A display may have removed itself.
  const auto node = place->second.lock();
  return node && node->parent() == this ? node.get() : nullptr;
}

void Bone::showDisplay(int index) {
  if (index == shown_) return;
  if (Node* former = display(shown_)) former->setVisible(false);
  shown_ = index;
  if (Node* next = display(shown_)) next->setVisible(true);
}

}  // namespace tripod
