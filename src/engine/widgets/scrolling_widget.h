#pragma once

#include "engine/widgets/panel.h"
#include "engine/widgets/scroller.h"

namespace tripod {

enum class ScrollDirection { kVertical, kHorizontal };

/// What scroll views, tables and page views share: a clipped box whose content follows the finger along one axis.
class ScrollingWidget : public Panel {
 public:
  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction);
  /// A locked widget ignores the finger and the wheel; code can still move it, and what is in it can be touched. A
  /// finger that went down while it was locked stays with what it touched until it lifts, even once it is unlocked.
  bool isLocked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }
  /// Whether it is being dragged or has yet to come to rest.
  bool isScrolling() const { return scroller_.held() || scroller_.moving(); }

  void setSize(Size size) override;
  void readLayout(LayoutProperties& properties) override;
  Node& childHolder() override { return content(); }

 protected:
  ScrollingWidget(Stage& stage, ScrollDirection direction);

  /// The node that moves.
  Node& content();
  Scroller& scroller() { return scroller_; }
  const Scroller& scroller() const { return scroller_; }
  bool isVertical() const { return direction_ == ScrollDirection::kVertical; }
  double lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
  /// How far the finger has gone since `from`, in the sense in which the offset grows.
  double dragDistance(Vec2 from, Vec2 to) const;

  /// Brings the scroller's range and the content up to date after either length has changed.
  void refresh();
  virtual double contentLength() const = 0;
  /// Called whenever the content has been put at a new offset.
  virtual void scrolled() {}
  /// Puts the content, whose top left is the start, where the offset says.
  void placeContent();

  void update(double seconds) override;
  /// Takes note of the lock as the finger goes down, and catches nothing.
  bool catchesTouch(const Touch& touch) override;
  bool claimsDrag(const Touch& touch) override;
  void handleDrag(const Touch& touch) override;

 private:
  // A child added here would not scroll; each kind has its own way to take content.
  using Node::add;
  using Node::addChild;
  using Node::removeAllChildren;

  Scroller scroller_;
  ScrollDirection direction_;
  bool locked_ = false;
  bool lockedAtDown_ = false;
};

}  // namespace tripod
