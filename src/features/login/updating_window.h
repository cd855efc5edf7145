#pragma once

#include <optional>

#include "shell/window.h"

namespace tripod {

/// A screen that runs both update steps behind the progress display, which its layout includes.
class UpdatingWindow : public WINDOW {
 public:
  using WINDOW::WINDOW;

 protected:
  /// Follows the update steps. Overrides call this first.
  void create(const WindowParams&) override { followUpdates(); }
  void startUpdate();
  /// The files are up to date.
  virtual void onUpdated() = 0;

 private:
  void followUpdates();
  void showProgress(std::string_view caption, int percent);
  void showStage(std::string_view text, int percent);

  std::optional<int> last_progress_;
};

}  // namespace tripod
