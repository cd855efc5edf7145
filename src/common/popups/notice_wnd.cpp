/*
 * Fills a scroll view with one label per text, cloned from a tagged pattern, in two passes: the
 * first creates and measures the labels, the second places them from the top down.
 */
#include "common/popups/notice_wnd.h"

#include "engine/widgets/scroll_view.h"

namespace tripod {
namespace {

constexpr int kTemplateTag = 100;
constexpr double kGap = 10;

}  // namespace

void NoticeWnd::show(const std::optional<std::vector<std::string>>& texts) {
  if (!texts || !open()) return;
  auto& view = find<ScrollView>("ScrollView_notice");
  const Widget& pattern = *view.findByTag<Widget>(kTemplateTag);

  std::vector<Widget*> labels;
  double total = 0;
  for (const std::string& text : *texts) {
    Widget& label = view.content().addChild(pattern.clone());
    label.setVisible(true);
    label.setText(text);
    total += label.size().height + kGap;
    labels.push_back(&label);
  }

  view.setInnerHeight(total);
  // Y grows upwards. With label heights 30 and 50 and an inner height of 100, the labels land at
  // 60 and 0.
  double y = view.innerSize().height;
  for (Widget* label : labels) {
    y -= label->size().height + kGap;
    label->setY(y);
  }
}

}  // namespace tripod
