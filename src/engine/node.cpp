/*
 * Maintains the scene tree and carries out lookup, stepping, coordinate mapping and drawing on it.
 * A parent owns its children through shared pointers sorted by z, while a child points back with a
 * plain pointer that must be cleared when the two part. For a step, collectChores lists the due
 * work along with owning pointers, and perform checks again whether each item still applies, since
 * earlier callbacks may have changed the tree. Drawing passes each child a canvas derived from its
 * parent's.
 */
#include "engine/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "engine/canvas.h"
#include "engine/running_action.h"
#include "engine/stage.h"
#include "engine/widgets/loading_bar.h"

namespace tripod {

Node::Node(Stage& stage) : stage_(stage) {}

// A copy is a node of its own: the base's copy shares no ownership with the original.
Node::Node(const Node& other)
    : enable_shared_from_this(other),
      stage_(other.stage_),
      name_(other.name_),
      tag_(other.tag_),
      z_(other.z_),
      position_(other.position_),
      anchor_(other.anchor_),
      size_(other.size_),
      scale_(other.scale_),
      rotation_(other.rotation_),
      opacity_(other.opacity_),
      tint_(other.tint_),
      visible_(other.visible_),
      grey_(other.grey_),
      additive_(other.additive_),
      clipping_(other.clipping_),
      sizeGiven_(other.sizeGiven_),
      updating_(other.updating_) {}

Node::~Node() {
  // A child that is also held elsewhere outlives this node and would otherwise keep a dangling
  // parent pointer.
  for (const auto& child : children_) child->parent_ = nullptr;
}

bool Node::isOnStage() const {
  return isWithin(stage_.root());
}

bool Node::isWithin(const Node& other) const {
  const Node* node = this;
  while (node && node != &other) node = node->parent_;
  return node != nullptr;
}

bool Node::isShown() const {
  // The recursion ends at the topmost node, which counts only if it is the stage's root, so a
  // detached tree is not shown.
  return visible_ && (parent_ ? parent_->isShown() : this == &stage_.root());
}

void Node::attach(const std::shared_ptr<Node>& child, int z) {
  // Refuses this node itself and its ancestors, which would form a ring of owners that never dies.
  // The test precedes detach, so a refused child stays where it was.
  if (isWithin(*child)) throw std::logic_error(fmt::format("\"{}\" cannot be its own descendant", child->name_));
  child->detach();
  child->parent_ = this;
  child->z_ = z;
  // upper_bound goes past equal values: among z 0, 0, 1 a new 0 lands at index 2, over its equals.
  children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), child);
}

std::shared_ptr<Node> Node::detach() {
  // Taken before the erase, which may drop the last other owner.
  auto self = shared_from_this();
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
  return self;
}

void Node::removeFromParent() {
  // The pointer returned by detach keeps the node alive until its subtree has been stopped.
  detach()->stopSubtree();
}

void Node::removeAllChildren() {
  // The list is moved out first, so children_ is already empty while the actions stop, and the
  // moved list keeps the children alive meanwhile.
  for (const auto& child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    child->stopSubtree();
  }
}

void Node::removeChildrenByTag(int tag) {
  // Walks a copy, because removeFromParent erases from children_.
  for (const auto& child : std::vector(children_)) {
    if (child->tag_ == tag) child->removeFromParent();
  }
}

void Node::setZ(int z) {
  // Attaching anew keeps the siblings sorted, which attach relies on for its search. The
  // assignment below serves nodes without a parent.
  if (parent_ && z != z_) parent_->attach(shared_from_this(), z);
  z_ = z;
}

std::shared_ptr<Node> Node::cloneSelf() const {
  return std::shared_ptr<Node>(new Node(*this));
}

std::shared_ptr<Node> Node::cloneTree() const {
  auto copy = cloneSelf();
  if (!copy) return nullptr;
  for (const auto& child : children_) {
    // A null copy leaves out the child with all its descendants. The others are added in order
    // with their own z, so equals keep their order.
    if (auto childCopy = child->cloneTree()) copy->addChild(std::move(childCopy));
  }
  return copy;
}

// Searches level by level with the growing vector as queue, so a direct child wins over a deeper
// match, and drawing order decides among siblings. The queue is walked by index because push_back
// may move its elements.
Node* Node::nearest(const std::function<bool(const Node&)>& matches) const {
  std::vector<const Node*> parents{this};
  for (std::size_t next = 0; next < parents.size(); ++next) {
    for (const auto& child : parents[next]->children_) {
      if (matches(*child)) return child.get();
      if (!child->children_.empty()) parents.push_back(child.get());
    }
  }
  return nullptr;
}

// Takes the nearest match for each part of the path and does not go back: if the nearest "a" has
// no "b" below it, "a/b" fails even if another "a" has one. An empty part, as in "a/", finds
// nothing.
Node* Node::lookUp(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  if (name.empty()) return nullptr;
  Node* found = nearest([name](const Node& node) { return node.name_ == name; });
  return found && slash != path.npos ? found->lookUp(path.substr(slash + 1)) : found;
}

Node* Node::lookUpTag(int tag) const {
  return nearest([tag](const Node& node) { return node.tag_ == tag; });
}

void Node::throwNotFound(std::string_view path) const {
  // The typed lookup has failed already, so a node found here must have failed the cast.
  const char* fault = lookUp(path) ? "is of another kind" : "is missing";
  throw std::runtime_error(fmt::format("the widget \"{}\" below \"{}\" {}", path, name_, fault));
}

void Node::setText(std::string_view path, std::string_view text) const {
  find(path).setText(text);
}

void Node::setTextColor(std::string_view path, Color color) const {
  find(path).setTextColor(color);
}

void Node::setImage(std::string_view path, std::string_view picture) const {
  find(path).setImage(picture);
}

void Node::setPercent(std::string_view path, double percent) const {
  find<LoadingBar>(path).setPercent(percent);
}

void Node::setVisible(std::string_view path, bool visible) const {
  find<Node>(path).setVisible(visible);
}

void Node::setEnabled(std::string_view path, bool enabled) const {
  find(path).setEnabled(enabled);
}

void Node::onTap(std::string_view path, std::function<void()> handler) const {
  find(path).onTap(std::move(handler));
}

void Node::setSize(Size size) {
  size_ = size;
  sizeGiven_ = true;
}

void Node::setNaturalSize(Size size) {
  if (!sizeGiven_) size_ = size;
}

void Node::setOpacity(int opacity) {
  opacity_ = std::clamp(opacity, 0, kOpaque);
}

// Scales, then turns, then shifts so that the anchor lands on position_. With size 100 by 50,
// anchor (0.5, 0.5), scale 2 and no rotation, the pivot maps to (100, 50), so position (300, 200)
// gives a shift of (200, 150).
Transform Node::parentTransform() const {
  Transform map{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) map = Transform::rotation(rotation_) * map;
  const Vec2 pivot = map.apply({anchor_.x * size_.width, anchor_.y * size_.height});
  map.tx = position_.x - pivot.x;
  map.ty = position_.y - pivot.y;
  return map;
}

Transform Node::worldTransform() const {
  return parent_ ? parent_->worldTransform() * parentTransform() : parentTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
  return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
  return worldTransform().inverse().apply(world);
}

Rect Node::worldBox() const {
  return worldTransform().bounds({{}, size_});
}

Rect Node::boxInParent() const {
  return parentTransform().bounds({{}, size_});
}

bool Node::contains(Vec2 world) const {
  return Rect({}, size_).contains(toLocal(world));
}

void Node::runAction(const Action& action) {
  actions_.push_back(std::make_shared<RunningAction>(*this, action));
}

void Node::stopAllActions() {
  // Emptied first, so hasActions is already false while the actions are being stopped.
  for (const auto& action : std::exchange(actions_, {})) action->stop();
}

void Node::stopSubtree() {
  stopAllActions();
  for (const auto& child : children_) child->stopSubtree();
}

void Node::collectChores(std::vector<Chore>& chores) {
  for (const auto& action : actions_) chores.push_back({shared_from_this(), action});
  if (updating_) chores.push_back({shared_from_this(), nullptr});
  for (const auto& child : children_) child->collectChores(chores);
}

void Node::perform(RunningAction* action, double seconds) {
  // An earlier chore of the same step may have taken the node off the stage.
  if (!isOnStage()) return;
  if (!action) {
    if (updating_) stage_.log().guard([&] { update(seconds); });
    return;
  }
  // Time that passes while paused is not made up later.
  if (actionsPaused_ || action->isOver()) return;
  if (!stage_.log().guard([&] { action->advance(seconds); })) action->stop();
  // Searches the list anew, since advancing may have added or removed actions.
  if (action->isOver()) std::erase_if(actions_, [](const auto& running) { return running->isOver(); });
}

void Node::drawTree(const Canvas& parentCanvas) const {
  if (!visible_) return;
  Canvas canvas = parentCanvas.enter(*this, parentTransform());
  if (zoom_ != 1) {
    // Keeps the centre fixed: at width 100 and zoom 1.2, x = 50 maps to 60 - 10 = 50. The zoom is
    // absent from parentTransform, so contains ignores it.
    canvas.transformBy(Transform::translation(size_.center() * (1 - zoom_)) * Transform::scaling(zoom_, zoom_));
  }
  // Set after the zoom, so the clipping box grows along with the picture.
  if (clipping_) canvas.clipTo({{}, size_});
  if (canvas.isBlank()) return;
  draw(canvas);
  for (const auto& child : children_) child->drawTree(canvas);
}

}  // namespace tripod
