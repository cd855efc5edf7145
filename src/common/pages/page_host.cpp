/*
 * Runs a window of tabs, where a strip of buttons and a page view share `position_`, which counts
 * from 1. The first entry builds the tabs on a later frame, under the loading overlay; an entry
 * that finds them built goes straight to `enterAt`. A tap on a button merely turns the page view,
 * whose callback then moves `position_` and has `showCurrent` swap the pages. `prepareExit` drops
 * the pages, so the next entry builds the tabs again.
 */
#include "common/pages/page_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/pages/page.h"
#include "engine/stage.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "shell/loading.h"

namespace tripod {
namespace {

constexpr auto kStripLayout = "brisko/top_scroll_button_ui.json";
constexpr auto kStrip = "ScrollView_botton";
constexpr int kTemplateTag = 201;
constexpr double kTabWidth = 106;
constexpr double kRevealSeconds = 0.25;

std::string tabName(int position) {
  return fmt::format("tab_{}", position);
}

std::string tabPicture(std::string_view name) {
  return fmt::format("images/top_scroll_button/{}.png", name);
}

}  // namespace

PageHost::PageHost(Client& client, std::string name, std::string layout, std::string pageView)
    : WINDOW(client, std::move(name), std::move(layout)), pageView_(std::move(pageView)) {}

std::vector<std::string> PageHost::foreseenPictures() const {
  std::vector<std::string> pictures = stage().layouts().pictures(kStripLayout);
  pictures.push_back(tabPicture("btn_background_1"));
  pictures.push_back(tabPicture("btn_background_2"));
  const std::vector<Page*> pages = foreseenPages();
  // Only the first page's layout is foreseen, but the tab pictures of the whole list are.
  if (!pages.empty())
    std::ranges::move(stage().layouts().pictures(pages[0]->looks_.layout), std::back_inserter(pictures));
  for (const Page* page : pages) pictures.push_back(tabPicture(page->looks_.tab));
  return pictures;
}

void PageHost::create(const WindowParams&) {
  ui().addChild(stage().layouts().load(kStripLayout));
  pageView().onTurn([this](int page) {
    // The view counts from 0. `enterAt` sets `position_` before it moves the view, so a turn
    // reported for that move ends here.
    if (page + 1 == position_) return;
    position_ = page + 1;
    showCurrent();
  });
  listen<PagesLocked>([this](const PagesLocked& lock) { pageView().setLocked(lock.locked); });
}

void PageHost::onEnter(const WindowParams& params) {
  showOuterBars();

  const auto* page = params.as<PageParams>();
  requested_ = page ? std::optional(page->index + 1) : std::nullopt;
  // Parameters that name no page leave `requested_` empty, and the host stays at its present
  // position.
  if (listed_) return enterAt(params.empty() ? suggestPosition() : requested_);
  // Another entry while the build is pending changes `requested_` but starts no second timer.
  if (!building_.active()) building_ = eachFrame([this] { buildUnderOverlay(); });
}

void PageHost::prepareExit() {
  releaseOverlay();
  for (Page* page : std::exchange(pages_, {})) page->drop();
  position_ = 1;
  listed_ = false;
}

void PageHost::dropPages() {
  // Comes before `prepareExit`, which empties the list that gives the number of tabs.
  for (int position = 1; position <= std::ssize(pages_); ++position) tab(position).removeFromParent();
  pageView().removeAllPages();
  // The qualified name keeps an override in a derived class from running.
  PageHost::prepareExit();
}

void PageHost::buildUnderOverlay() {
  // The first call puts up the overlay and leaves the building to a later frame. An overlay that
  // is already up for another reason isn't owned, and `releaseOverlay` leaves it alone.
  if (!loading().display()) {
    ownsOverlay_ = true;
    return loading().show();
  }
  // Without this the tabs would be built again on the next frame.
  building_.cancel();
  releaseOverlay();
  buildTabs();
  onBuilt();
  enterAt(requested_ ? requested_ : suggestPosition());
}

void PageHost::releaseOverlay() {
  if (std::exchange(ownsOverlay_, false)) loading().hide();
}

void PageHost::buildTabs() {
  pages_ = listPages();
  // Set for an empty list too, so that a host without pages counts as built.
  listed_ = true;
  auto& strip = find<ScrollView>(kStrip);
  const Node& pattern = *strip.findByTag(kTemplateTag);
  int position = 0;
  for (Page* page : pages_) {
    page->host_ = this;
    pageView().addPage(stage().make<Panel>(kDesignSize));
    Widget& button = strip.content().addChild(pattern.clone(), 1);
    // Advances the position between the two uses: the first tab lies at 0 but is named and tagged
    // 1.
    button.setX(kTabWidth * position++);
    button.setName(tabName(position));
    button.setTag(position);
    button.setVisible(true);
    button.setImage("btn", tabPicture(page->looks_.tab));
    button.setText("lbl_tab", page->looks_.title);
    button.onTap([this, position] { turnTo(position); });
  }
  strip.setInnerWidth(kTabWidth * position);
}

void PageHost::enterAt(std::optional<int> position) {
  position_ = position.value_or(position_);
  if (hasCurrent()) pageView().showPage(position_ - 1);
  showCurrent();
}

void PageHost::turnTo(int position) {
  if (position != position_) pageView().turnTo(position - 1);
}

void PageHost::showCurrent() {
  // The other pages are hidden before the current one is shown, so their scopes end first. If the
  // position has no page, the whole view gives way to `pnl_no_page`.
  for (int position = 1; position <= std::ssize(pages_); ++position) {
    const bool selected = position == position_;
    tab(position).setImage("img_bg", tabPicture(selected ? "btn_background_2" : "btn_background_1"));
    pageView().page(position - 1).setVisible(hasCurrent());
    if (!selected) pages_[position - 1]->hide();
  }
  ui().setVisible("pnl_no_page", !hasCurrent());
  if (hasCurrent()) revealTab();
  updateCurrent();
}

void PageHost::revealTab() const {
  auto& strip = find<ScrollView>(kStrip);
  // Centres the tab: in a strip 640 wide, tab 5 has its middle at 477, so the strip scrolls to
  // 157.
  strip.scrollTo(kTabWidth * (position_ - 0.5) - strip.size().width / 2, kRevealSeconds);
}

void PageHost::updateCurrent() {
  if (hasCurrent()) pages_[position_ - 1]->show(pageView().page(position_ - 1));
}

void PageHost::updateTips(int position, bool on) const {
  tab(position).setVisible("img_tips", on);
}

PageView& PageHost::pageView() const {
  return find<PageView>(pageView_);
}

Widget& PageHost::tab(int position) const {
  return find(kStrip).find(tabName(position));
}

}  // namespace tripod
