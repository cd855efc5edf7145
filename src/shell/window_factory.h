#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "shell/service.h"
#include "shell/window_names.h"
#include "shell/window_params.h"

namespace tripod {

class Node;
class SharedBars;
class WINDOW;

/// What becomes of the current screen when another is opened.
enum class Leave { kRemove, kKeep };

/// The window manager: the one current screen, the screens kept for a return, the bars and the bands around the
/// design area.
class WindowFactory final : public Service {
 public:
  explicit WindowFactory(Client& client);

  /// Lets the screen be opened by its `kName`.
  template <typename Screen>
  void add() {
    screens_[Screen::kName] = [this]() -> WINDOW& { return get<Screen>(); };
  }
  bool isRegistered(std::string_view name) const { return screens_.contains(name); }

  /// Makes the screen current. A name that is not registered is logged, and the current screen stays and says so.
  void replaceWindow(std::string name, WindowParams params = {}, Leave leave = Leave::kRemove);
  /// Decodes in the background the pictures of screens that the player may open next, most likely first.
  void foresee(const std::vector<std::string_view>& names);
  /// Null before the first screen.
  WINDOW* getCurrent() const { return current_; }
  bool isCurrent(std::string_view name) const;
  /// Tears down every screen but the current one.
  void dropKeptWindows();

  /// Sends `OpenCharge` and opens the top-up screen.
  void openCharge();

  /// Covers the bands that a tall display leaves above and below the design area.
  void fillBackground();

  void setBars(SharedBars& bars) { bars_ = &bars; }
  void initTopAndBottom();
  void showTopNotice(bool flag);
  void showBottom(bool flag);
  void showRoleInfo(Node& scene);

 private:
  void leaveCurrent(Leave leave);
  void createWindow(WINDOW& window, const WindowParams& params);
  void showWindow(WINDOW& window, const WindowParams& params);
  void recoverFrom(WINDOW& broken, WINDOW* previous);
  /// Reports parameters of a type that the screen has not asked for.
  void checkTaken(std::string_view name, const WindowParams& params) const;

  std::map<std::string, std::function<WINDOW&()>, std::less<>> screens_;
  /// The current screen and the kept ones.
  std::vector<WINDOW*> live_;
  WINDOW* current_ = nullptr;
  SharedBars* bars_ = nullptr;
};

}  // namespace tripod
