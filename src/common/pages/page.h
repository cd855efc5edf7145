#pragma once

#include "shell/view.h"

namespace tripod {

class WINDOW;

/// One tab of a `PageHost`. The page lasts for the run, and its widgets from its first showing to the host's teardown.
/// Its `scope()` ends whenever it is hidden, so its timers and bound callbacks run only on the page in sight.
class Page : public View {
 public:
  struct Looks {
    std::string layout;
    /// The name of a picture in "images/top_scroll_button/", and the caption beneath it.
    std::string tab;
    std::string title;
  };

  Page(Client& client, Looks looks) : View(client), looks_(std::move(looks)) {}

 protected:
  /// Wires fresh widgets.
  virtual void create() {}
  /// Once for each showing, before its first `update`: the place to start timers and to `listen`.
  virtual void onShow() {}
  /// Once for each showing, as the page leaves sight.
  virtual void onHide() {}
  /// Refreshes the content. Only ever called on the page in sight.
  virtual void update() = 0;
  /// Whether the page is the one shown by its host just now.
  bool inSight() const { return shown_; }
  /// Whether the screen that lists the page is the current one, whichever of its pages is shown.
  bool hostIsCurrent() const;

 private:
  friend class PageHost;

  void show(Node& place);
  void hide();
  void drop();

  Looks looks_;
  bool shown_ = false;
  /// From the build of its host's tabs to the host's teardown.
  const WINDOW* host_ = nullptr;
};

}  // namespace tripod
