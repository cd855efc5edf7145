#pragma once

#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/silent_audio.h"

namespace tripod {

class SdlRenderer;

/// A backend without window or sound, for tests and the driver. It paints only for a screenshot, and any number of
/// them can live in one process.
///
///     HeadlessBackend backend;
///     Stage stage(backend, assets, log);
///     stage.step();
///     stage.draw();
///     backend.renderer().saveScreenshot("shot.png");
class HeadlessBackend final : public Backend, private Keyboard {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  Renderer& renderer() override;
  AudioDevice& audio() override { return audio_; }
  Keyboard& keyboard() override { return *this; }
  std::shared_ptr<Font> openFont(const std::filesystem::path& file) override;

  void setClipboard(std::string text) { clipboard_ = std::move(text); }
  /// Whether a text field has the input method.
  bool takesText() const { return takesText_; }
  /// How many frames a window would have painted.
  std::int64_t framesDrawn() const;

 private:
  void beginTextInput(const Rect&) override { takesText_ = true; }
  void endTextInput() override { takesText_ = false; }
  std::string clipboard() const override { return clipboard_; }

  std::unique_ptr<SdlRenderer> renderer_;
  SilentAudio audio_;
  std::string clipboard_;
  bool takesText_ = false;
};

}  // namespace tripod
