#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/window.h"

namespace tripod {

class Page;
class PageView;

/// A page stops the swiping, or allows it again.
struct PagesLocked {
  static constexpr auto kMethod = "setLocked";
  bool locked = false;
};

/// A screen of `Page`s under a strip of tabs ("tab_1", "tab_2" ...). `PageParams` selects a page, and one beyond the
/// list selects none; the tabs' positions count from 1. The tabs are made under the busy overlay just after the first
/// entry and stay as they are until the teardown. Overrides of the screen's hooks call these first.
class PageHost : public WINDOW {
 public:
  /// The tab strip's pictures, and those of the tabs and the first layout of `foreseenPages`.
  std::vector<std::string> foreseenPictures() const override;

 protected:
  /// `pageView` names the layout's page view. Its "pnl_no_page" shows while no page is selected.
  PageHost(Client& client, std::string name, std::string layout, std::string pageView);

  /// The pages to list, asked once for each build.
  virtual std::vector<Page*> listPages() = 0;
  /// The tabs are there, and no page has been shown yet.
  virtual void onBuilt() {}
  /// The pages that a build would list now; none where that is not known ahead.
  virtual std::vector<Page*> foreseenPages() const { return {}; }
  /// The page to turn to when the opener has named none; nothing leaves the position alone.
  virtual std::optional<int> suggestPosition() const { return std::nullopt; }

  void updateCurrent();
  void updateTips(int position, bool on) const;
  /// Takes the pages and their tabs away, so that the next entry lists them anew.
  void dropPages();

  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;
  void prepareExit() override;

 private:
  void buildUnderOverlay();
  void buildTabs();
  void releaseOverlay();
  void enterAt(std::optional<int> position);
  void turnTo(int position);
  void showCurrent();
  void revealTab() const;
  bool hasCurrent() const { return position_ >= 1 && position_ <= std::ssize(pages_); }
  PageView& pageView() const;
  Widget& tab(int position) const;

  std::string pageView_;
  std::vector<Page*> pages_;
  int position_ = 1;
  bool listed_ = false;
  /// The deferred build, the page that it is to open, and whether the overlay is its own.
  Timer building_;
  std::optional<int> requested_;
  bool ownsOverlay_ = false;
};

}  // namespace tripod
