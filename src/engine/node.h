#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tripod {

class Action;
class Canvas;
class RunningAction;
class Stage;
class Widget;

/// A member of the scene tree. The y axis points up, and a child's position counts from its parent's bottom-left
/// corner whatever the parent's anchor. Nodes are always shared: make them with `add` or `Stage::make`.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kOpaque = 255;

  explicit Node(Stage& stage);
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  Stage& stage() const { return stage_; }

  // The tree.

  Node* parent() const { return parent_; }
  /// In drawing order: by z, then by the order of attachment. Children are always drawn over their parent.
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  /// Whether the node hangs under the stage's root.
  bool isOnStage() const;
  /// Whether this is `other` or lies below it.
  bool isWithin(const Node& other) const;

  /// Makes a child at z 0: `panel.add<Label>("攻击", 24)`.
  template <typename T, typename... Arguments>
  T& add(Arguments&&... arguments) {
    return addChild(std::make_shared<T>(stage_, std::forward<Arguments>(arguments)...));
  }
  /// Attaches the child, taking it from its former parent. Without `z` it keeps its own.
  template <typename T>
  T& addChild(std::shared_ptr<T> child) {
    attach(child, child->z());
    return *child;
  }
  template <typename T>
  T& addChild(std::shared_ptr<T> child, int z) {
    attach(child, z);
    return *child;
  }
  /// Leaves the tree and stops the actions of the subtree. The node dies unless someone holds it; the engine does so
  /// for as long as it runs one of the node's callbacks.
  void removeFromParent();
  /// Leaves the tree; the actions of the subtree go on when it is attached again.
  std::shared_ptr<Node> detach();
  void removeAllChildren();
  /// Removes every direct child with that tag.
  void removeChildrenByTag(int tag);

  /// A detached copy of the subtree, without actions and handlers.
  template <typename T = Widget>
  std::shared_ptr<T> clone() const {
    return std::dynamic_pointer_cast<T>(cloneTree());
  }

  // Lookup among the descendants. Names repeat: the match nearest to this node wins. A path "a/b" looks for "b" below
  // "a".

  /// Throws an error naming the path when there is no such node or it is no `T`.
  template <typename T = Widget>
  T& find(std::string_view path) const {
    T* found = tryFind<T>(path);
    if (!found) throwNotFound(path);
    return *found;
  }
  template <typename T = Widget>
  T* tryFind(std::string_view path) const {
    return dynamic_cast<T*>(lookUp(path));
  }
  template <typename T = Node>
  T* findByTag(int tag) const {
    return dynamic_cast<T*>(lookUpTag(tag));
  }

  // Short forms of `find(path)` and one call.

  /// For labels, bitmap labels, buttons and text fields.
  void setText(std::string_view path, std::string_view text) const;
  void setText(std::string_view path, std::integral auto number) const { setText(path, std::to_string(number)); }
  void setTextColor(std::string_view path, Color color) const;
  /// For image views, buttons, panels and loading bars.
  void setImage(std::string_view path, std::string_view picture) const;
  void setPercent(std::string_view path, double percent) const;
  void setVisible(std::string_view path, bool visible) const;
  void setEnabled(std::string_view path, bool enabled) const;
  void onTap(std::string_view path, std::function<void()> handler) const;

  // Properties.

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  /// -1 until set.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  /// A changed z puts the node over the siblings that have it already.
  void setZ(int z);

  /// Where the anchor lies in the parent.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(double x, double y) { position_ = {x, y}; }
  void setX(double x) { position_.x = x; }
  void setY(double y) { position_.y = y; }
  /// The point that is positioned, scaled and turned about, as a share of the size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  /// A widget that took the size of its picture keeps this one from now on.
  virtual void setSize(Size size);
  /// A negative scale mirrors.
  Vec2 scale() const { return scale_; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  void setScale(double x, double y) { scale_ = {x, y}; }
  /// In degrees, clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void setVisible(const char*) = delete;
  /// Whether the node is on the stage and neither it nor an ancestor is hidden.
  bool isShown() const;

  // These four apply to the whole subtree.

  /// 0 to 255.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);
  /// Multiplies the colours.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  bool isGrey() const { return grey_; }
  void setGrey(bool grey) { grey_ = grey; }
  /// Adds light to what lies beneath instead of covering it.
  bool isAdditive() const { return additive_; }
  void setAdditive(bool additive) { additive_ = additive; }

  /// Whether children are drawn and touched only inside this node's box.
  bool isClipping() const { return clipping_; }
  void setClipping(bool clipping) { clipping_ = clipping; }

  // Coordinates. Local ones count from the node's bottom-left corner; world ones are the stage's.

  Transform parentTransform() const;
  Transform worldTransform() const;
  Vec2 toWorld(Vec2 local) const;
  Vec2 toLocal(Vec2 world) const;
  /// The upright box around the node.
  Rect worldBox() const;
  Rect boxInParent() const;
  bool contains(Vec2 world) const;

  // Actions advance from the next step on, while the node is on the stage, hidden or not.

  void runAction(const Action& action);
  /// This node's own actions; a sequence that is stopped from inside goes no further.
  void stopAllActions();
  void pauseActions() { actionsPaused_ = true; }
  void resumeActions() { actionsPaused_ = false; }
  bool hasActions() const { return !actions_.empty(); }

 protected:
  /// Copies the properties alone.
  Node(const Node& other);

  /// A copy without children: every kind of node overrides it with `std::make_shared<Kind>(*this)`. Null leaves out a
  /// subtree that the copy of its owner makes anew.
  virtual std::shared_ptr<Node> cloneSelf() const;
  /// Draws the node itself, in local coordinates.
  virtual void draw(Canvas&) const {}
  /// Called at each step while the node is on the stage, once `setUpdating(true)` has asked for it.
  virtual void update(double /*seconds*/) {}
  void setUpdating(bool updating) { updating_ = updating; }
  /// Takes the size of what the node shows, unless it has been given one.
  void setNaturalSize(Size size);
  /// Enlarges the picture of the subtree about its centre, without changing what can be touched.
  void setZoom(double zoom) { zoom_ = zoom; }

 private:
  friend class Stage;

  /// What a step has to do for a node: advance one of its actions or, without one, update it.
  struct Chore {
    std::shared_ptr<Node> node;
    std::shared_ptr<RunningAction> action;
  };

  void attach(const std::shared_ptr<Node>& child, int z);
  std::shared_ptr<Node> cloneTree() const;
  Node* nearest(const std::function<bool(const Node&)>& matches) const;
  Node* lookUp(std::string_view path) const;
  Node* lookUpTag(int tag) const;
  [[noreturn]] void throwNotFound(std::string_view path) const;
  void stopSubtree();
  void collectChores(std::vector<Chore>& chores);
  void perform(RunningAction* action, double seconds);
  void drawTree(const Canvas& parentCanvas) const;

  Stage& stage_;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::string name_;
  int tag_ = -1;
  int z_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  double rotation_ = 0;
  double zoom_ = 1;
  int opacity_ = kOpaque;
  Color tint_;
  bool visible_ = true;
  bool grey_ = false;
  bool additive_ = false;
  bool clipping_ = false;
  bool sizeGiven_ = false;
  bool updating_ = false;
  bool actionsPaused_ = false;
};

/// The owning pointer of a node, for keeping it beyond its place in the tree.
template <std::derived_from<Node> T>
std::shared_ptr<T> share(T& node) {
  return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace tripod
