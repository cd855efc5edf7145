#pragma once

#include <optional>
#include <string>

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
  /// A percent equal to the last one shown is skipped, unless it belongs to another patch file.
  void showProgress(std::string_view caption, int percent, std::string_view file = "");
  void showStage(std::string_view text, int percent);

  /// The percent last shown and the patch file it was for; forgotten when the steps start again.
  struct Shown {
    int percent = 0;
    std::string file;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> last_progress_;
};

}  // namespace tripod
