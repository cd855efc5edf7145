#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/scrolling_widget.h"

namespace tripod {

/// Pages side by side, each as large as the view, of which a swipe shows the next. Pages count from 0. Those out of
/// sight are neither drawn nor touched, whatever their own visibility. `setLocked` stops the swiping.
class PageView : public ScrollingWidget {
 public:
  explicit PageView(Stage& stage) : ScrollingWidget(stage, ScrollDirection::kHorizontal) {}

  /// The page's position counts from the bottom left of its place.
  template <typename T>
  T& addPage(std::shared_ptr<T> page) {
    return addPlace().addChild(std::move(page));
  }
  /// Page 0 is then current.
  void removeAllPages();
  int pageCount() const;
  /// Throws when there is no such page.
  Widget& page(int index) const;

  /// The page shown, or the one being turned to.
  int currentPage() const { return current_; }
  /// Slides to the page and sends the turn event at once, even for the current page. Without such a page nothing
  /// happens.
  void turnTo(int index);
  /// Shows the page without a slide and without the event.
  void showPage(int index);
  /// Called with the new page when a swipe or `turnTo` has chosen it.
  void onTurn(std::function<void(int page)> handler) { turnHandler_.set(std::move(handler)); }

  void setSize(Size size) override;
  /// Each of the layout's children becomes a page.
  void finishLayout() override;

 protected:
  std::shared_ptr<Node> cloneSelf() const override { return std::make_shared<PageView>(*this); }
  double contentLength() const override { return startOf(pageCount()); }
  void scrolled() override;
  void handleDrag(const Touch& touch) override;

 private:
  Node& addPlace();
  double startOf(int index) const { return index * lengthOf(size()); }
  int pageAfterSwipe(const Touch& touch) const;
  void slideTo(int index);

  Handler<int> turnHandler_;
  int current_ = 0;
  bool announcing_ = false;
};

}  // namespace tripod
