#pragma once

#include <deque>

#include "proxy/guide_proxy.h"
#include "shell/view.h"

namespace tripod {

/// A line of advice about the point (x, y), in a panel at the height `tips_y`.
struct Advice {
  double x = 0;
  double y = 0;
  /// Turns the finger, in degrees clockwise; unturned it points up and to the left.
  std::optional<double> rotate;
  double tips_y = 0;
  std::string text;
  /// The name of a clip in "sounds/help_nav/", if any.
  std::string sound;
};

/// Dims and blocks the screen except for the spot of the advice, until the overlay is hidden.
struct HoleHint {
  Advice advice;
};

/// Points a finger at each entry in turn; a tap anywhere goes on.
struct FingerHint {
  std::deque<Advice> data;
  /// Runs after the last tap.
  std::function<void()> callback;
};

/// The overlay of the new-player guide and of the first-time hints.
class HelpNavOverlay final : public View {
 public:
  explicit HelpNavOverlay(Client& client);

  void show(const HoleHint& hint);
  void show(FingerHint hint);
  void hide();

  /// Shows a first-time hint and saves that, unless the role has seen it. Returns whether it is shown.
  template <typename Form>
  bool showOnce(GuideProxy::Hint position, Form hint) {
    if (get<GuideProxy>().check(position)) return false;
    show(std::move(hint));
    get<GuideProxy>().save(position);
    return true;
  }

 private:
  void present(const Advice& advice, bool withHole);
  void cover(std::string_view panel, double left, double bottom, double right, double top);
  void pointAtNext();

  std::shared_ptr<Widget> layer_;
  FingerHint fingers_;
};

}  // namespace tripod
