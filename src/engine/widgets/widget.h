#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/handler.h"
#include "engine/node.h"
#include "engine/touch.h"

namespace tripod {

class LayoutProperties;

/// A node that can be touched and that layouts can describe.
///
/// A touch goes to the topmost shown, enabled and touchable widget under the finger, which hears the whole of it:
/// began, any number of moved, then ended if the finger lifts where it would still touch that widget, else canceled.
/// A widget that has left the stage meanwhile hears no more.
class Widget : public Node {
 public:
  explicit Widget(Stage& stage) : Node(stage) {}

  using Node::onTap;
  using Node::setEnabled;
  using Node::setImage;
  using Node::setText;
  using Node::setTextColor;

  /// Touches pass through a disabled widget and everything in it.
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  void setEnabled(const char*) = delete;
  /// Buttons, check boxes and widgets with a handler are touchable by themselves. Making another widget touchable
  /// lets it block what lies beneath.
  bool isTouchable() const { return touchable_ || tapHandler_ || touchHandler_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// A widget that does not swallow hears a touch and lets the next one beneath hear it too.
  bool swallowsTouches() const { return swallows_; }
  void setSwallowTouches(bool swallows) { swallows_ = swallows; }
  bool isPressed() const { return pressed_.value; }

  /// Called when a touch ends on the widget. A new handler replaces the old one; a handler may destroy its widget.
  void onTap(std::function<void()> handler) { tapHandler_.set(std::move(handler)); }
  /// Called in all four phases, before the tap handler.
  void onTouch(std::function<void(const Touch&)> handler) { touchHandler_.set(std::move(handler)); }

  /// The text and the picture of the kinds that have one; for the others they are empty, and setting them throws.
  virtual std::string text() const { return {}; }
  virtual void setText(std::string_view text);
  virtual void setTextColor(Color color);
  virtual std::string image() const { return {}; }
  virtual void setImage(std::string_view picture);

  // For the layout reader.

  /// Takes the kind's own properties; an override calls its base's first.
  virtual void readLayout(LayoutProperties& properties);
  /// The node that holds the layout's children, and whose size their percentages refer to.
  virtual Node& childHolder() { return *this; }
  /// Called once the layout's children are in place.
  virtual void finishLayout() {}

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<Widget>(*this); }

  /// The kind's own response to a touch, before the handlers'.
  virtual void handleTouch(const Touch&) {}
  virtual void pressedChanged() {}

  // For scrolling widgets. Each is asked of the touched widget and then of its ancestors, innermost first.

  /// A finger has gone down on this widget or inside it. Returning true takes the touch as a drag at once, as a list
  /// does that is stopped in full flight.
  virtual bool catchesTouch(const Touch&) { return false; }
  /// Asked at each move until one widget says yes. Those who heard the touch so far then hear it canceled.
  virtual bool claimsDrag(const Touch&) { return false; }
  /// The touch that was caught or claimed: began at that event, moved, then ended wherever the finger lifts (canceled
  /// only when the stage cancels the touch).
  virtual void handleDrag(const Touch&) {}
  /// Positive notches turn the wheel away from the player. Returns whether the widget used them.
  virtual bool handleWheel(double /*notches*/) { return false; }

 private:
  friend class TouchRouter;

  /// A clone of a pressed widget is not pressed.
  struct Pressed {
    Pressed() = default;
    Pressed(const Pressed&) {}
    bool value = false;
  };

  void setPressed(bool pressed);
  void receive(const Touch& touch);

  Handler<> tapHandler_;
  Handler<const Touch&> touchHandler_;
  bool enabled_ = true;
  bool touchable_ = false;
  bool swallows_ = true;
  Pressed pressed_;
};

}  // namespace tripod
