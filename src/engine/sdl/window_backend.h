#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend.h"

struct SDL_Window;

namespace tripod {

class SdlRenderer;
class Stage;

/// The real window, with sound and the system's input method.
///
///     WindowBackend window("鼎足");
///     Stage stage(window, assets, log);
///     window.run(stage, [&] {
///       client.poll();
///       return !client.hasQuit();
///     });
class WindowBackend final : public Backend, private Keyboard {
 public:
  /// Without a size it opens as large as fits the display, up to the design size. Throws std::runtime_error, with a
  /// message for the player, when there is no display.
  explicit WindowBackend(const std::string& title, std::optional<Size> size = std::nullopt);
  ~WindowBackend() override;

  /// Steps the stage 60 times a second, feeds it input and draws it, until the window is closed or `beforeStep`, which
  /// runs under the stage's error handler before every step, returns false.
  void run(Stage& stage, const std::function<bool()>& beforeStep);

  Renderer& renderer() override;
  AudioDevice& audio() override { return *audio_; }
  Keyboard& keyboard() override { return *this; }
  std::shared_ptr<Font> openFont(const std::filesystem::path& file) override;

  /// Feeds the stage the window's input, for a caller that steps it itself. False once the window has been closed.
  bool pumpEvents(Stage& stage);
  /// Up to a few megabytes of freed memory are kept for what comes next: once the process holds that much more than
  /// after the last trim, or two seconds after it, what the allocator holds beyond what is in use goes back to the
  /// system. `run` calls it every frame.
  void returnFreedMemory();
  /// Has freed memory go back a few frames from now, once the new screen holds its pictures.
  void letGoOfAScreen() override;

 private:
  void beginTextInput(const Rect& field) override;
  void endTextInput() override;
  std::string clipboard() const override;

  Transform designToWindow() const;

  std::shared_ptr<SDL_Window> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<AudioDevice> audio_;
  int statm_ = -1;
  std::size_t residentAfterTrim_ = 0;
  /// Counts down to the trim after a screen has been let go of; 0 when none is due.
  int framesToSettle_ = 0;
  int framesSinceTrim_ = 0;
};

}  // namespace tripod
