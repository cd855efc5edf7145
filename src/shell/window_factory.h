#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "shell/notification.h"
#include "shell/service.h"
#include "shell/window_names.h"
#include "shell/window_params.h"

namespace tripod {

class Node;
class SharedBars;
class WINDOW;

/// What becomes of the current screen when another is opened.
enum class Leave { kRemove, kKeep };

/// The window manager: the one current screen, the screens kept for a return, the float texts and the back key.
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

  /// Delivers to the current screen only.
  void notification(const Notification& message);
  /// Sends `OpenCharge` and opens the top-up screen.
  void openCharge();

  /// A text that rises and vanishes: from the middle of the screen, or from `node`.
  void showFloatlabel(std::string_view text, const Node* node = nullptr, Vec2 offset = {});
  /// The answer to a tap on an entry that leads nowhere yet.
  void showComingSoon(const Node* entry = nullptr);
  /// Puts a detached node over the popups.
  void showModal(const std::shared_ptr<Node>& node);
  bool checkModal(const Node* node) const;
  /// Covers the bands that a tall display leaves above and below the design area.
  void fillBackground();
  /// Asks the platform's quit dialog.
  void backToHome();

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

  std::map<std::string, std::function<WINDOW&()>, std::less<>> screens_;
  /// The current screen and the kept ones.
  std::vector<WINDOW*> live_;
  WINDOW* current_ = nullptr;
  Node& float_layer_;
  SharedBars* bars_ = nullptr;
};

}  // namespace tripod
