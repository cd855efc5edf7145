#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/scope.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/notification_center.h"
#include "engine/scheduler.h"
#include "engine/widgets/widget.h"

namespace tripod {

class Animations;
class AssetLoader;
class Audio;
class Backend;
class BitmapFonts;
class InputWidget;
class Log;
class Pictures;
class TextLayout;

/// A running engine: the scene tree, its clock, its input and the caches behind it. Every callback that it makes runs
/// under `Log::guard`. The backend, the assets and the log must outlive it.
class Stage {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

  Stage(Backend& backend, const AssetLoader& assets, Log& log);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  /// As large as the design screen.
  Widget& root() const { return *root_; }
  /// A detached node.
  template <typename T, typename... Arguments>
  std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
  }

  Scheduler& scheduler() { return scheduler_; }
  NotificationCenter& notifications() { return notifications_; }
  Layouts& layouts() { return layouts_; }
  Pictures& pictures();
  TextLayout& textLayout();
  BitmapFonts& bitmapFonts();
  Animations& animations();
  Audio& audio();
  Backend& backend() const { return backend_; }
  const AssetLoader& assets() const { return assets_; }
  Log& log() const { return log_; }

  /// Lets go of the textures that nothing shows.
  void purgeTextures();
  /// Forgets everything read from asset files; for when a patch has replaced some.
  void reloadAssets();

  /// Lets `kStepSeconds` pass: timers first, then actions and armatures.
  void step();
  /// The game time that has passed, in seconds.
  double time() const { return static_cast<double>(steps_) / kStepsPerSecond; }
  /// Hands the renderer the picture of the tree.
  void draw();

  // Input, in design coordinates. There is one finger.

  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp(Vec2 point);
  void cancelTouch();
  /// Positive notches turn the wheel away from the player.
  void wheel(Vec2 point, double notches);
  /// The widget that would take a touch there, if any.
  Widget* nodeAt(Vec2 point) const;

  void pressKey(Key key);
  void typeText(std::string_view text);
  void composeText(std::string_view text);
  void accelerate(Acceleration sample);

  /// The back key, unless it ends text entry. A new handler replaces the old one.
  void onBackKey(std::function<void()> handler) { backHandler_.set(std::move(handler)); }
  /// One listener at a time, until its scope ends.
  void onAcceleration(const Scope& scope, std::function<void(Acceleration)> handler);

  /// Who gets the keyboard; null for nobody. Starts and ends the system's text input. A touch elsewhere takes the
  /// focus away before it is delivered, and so does hiding, disabling or removing the widget.
  void setFocus(InputWidget* widget);
  InputWidget* focus() const { return focus_.get(); }

 private:
  struct Services;

  void withFocus(const std::function<void(InputWidget&)>& work);

  Backend& backend_;
  const AssetLoader& assets_;
  Log& log_;
  std::unique_ptr<Services> services_;
  Scheduler scheduler_;
  NotificationCenter notifications_;
  Layouts layouts_;
  Handler<> backHandler_;
  Handler<Acceleration> accelerationHandler_;
  std::shared_ptr<Widget> root_;
  std::shared_ptr<InputWidget> focus_;
  std::int64_t steps_ = 0;
  std::size_t lastQuadCount_ = 0;
};

}  // namespace tripod
