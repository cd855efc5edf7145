#pragma once

#include <string>
#include <vector>

#include "shell/view.h"
#include "shell/window_factory.h"
#include "shell/window_params.h"

namespace tripod {

/// The base of all screens. A screen has a `static constexpr auto kName`, is registered with `WindowFactory::add`
/// and lasts for the run; its widgets last from `create` to its teardown.
class WINDOW : public View {
 public:
  /// The layout is loaded as `ui()` before each `create`.
  WINDOW(Client& client, std::string name, std::string layout);

  const std::string& name() const { return name_; }
  /// The pictures that the next opening will set in code, beside those that its layout names, most needed first.
  virtual std::vector<std::string> foreseenPictures() const { return {}; }

 protected:
  /// Wires fresh widgets: at the first opening, and again after every teardown.
  virtual void create(const WindowParams&) {}
  /// At every showing, also when the screen is opened while it is current.
  virtual void onEnter(const WindowParams&) {}
  /// Another screen takes over. Without `remove` this one keeps its widgets and timers.
  virtual void onExit(bool /*remove*/) {}
  /// Just before the teardown. Timers and observers of `scope()` need no release.
  virtual void prepareExit() {}

  /// The layer that holds `ui()` and, above it, the player bar.
  Widget& scene() const { return *scene_; }
  bool isCurrent() const { return windows().getCurrent() == this; }
  /// A kept screen, hidden under the current one, hears nothing.
  bool hears() const override { return isCurrent(); }
  /// Shows the marquee, the player bar and the bottom bar, as most screens do in `onEnter`.
  void showBars() const;
  /// The same without the player bar, for a screen that needs its room.
  void showOuterBars() const;
  /// Hides the marquee and the bottom bar. The player bar leaves at every window change.
  void hideBars() const;

 private:
  friend class WindowFactory;

  bool isLive() const { return scene_ != nullptr; }
  void init();
  void raise();
  void keep();
  void tearDown();

  std::string name_;
  std::string layout_;
  std::shared_ptr<Widget> scene_;
};

}  // namespace tripod
