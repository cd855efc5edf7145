/*
 * Asks for new texts every 15 seconds while the marquee is visible, queues them and moves a single
 * label leftwards across the screen. `addText` starts the frame timer when it is idle, and
 * `scroll` cancels it once the last text has left and the queue is empty.
 */
#include "common/bars/top_notice.h"

#include "base/text.h"
#include "proxy/float_text_proxy.h"
#include "shell/signals.h"
#include "shell/z_order.h"

namespace tripod {
namespace {

constexpr double kPollSeconds = 15;
constexpr std::size_t kPollsPerTip = 4;
constexpr double kPointsPerFrame = 1;
/// A text is drawn as one picture, whose width has a limit.
constexpr std::size_t kLongestText = 200;

constexpr std::array kTips{"装备士兵可以提高战斗力",
                           "士兵损失后需要及时补充,才能保证战斗力",
                           "破损的装备可以进行修复,修复后可大幅提升属性",
                           "通过培养丹可将英雄的潜力转化为基础属性",
                           "每天12点、18点各位主公可以吃包子恢复体力",
                           "部分英雄可以通过合体进阶到下一阶",
                           "部分英雄可以通过功勋及进阶丹进阶",
                           "步兵克制弓兵,弓兵克制骑兵,骑兵克制步兵",
                           "通过兵符可以招募到更强的士兵"};

}  // namespace

ccTopNotice::ccTopNotice(Client& client) : View(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) {
    list_.clear();  // the old realm's news
    discard();
  });
}

void ccTopNotice::addToParent(Node& parent) {
  if (isBuilt()) return;
  build("brisko/top_notice_ui_1.json", parent).setZ(z_order::kBars);
  poll();
  every(kPollSeconds, [this] { poll(); });
}

void ccTopNotice::setVisible(bool flag) {
  if (isBuilt()) ui().setVisible(flag);
}

void ccTopNotice::addText(const std::string& text) {
  if (!isBuilt() || text.empty()) return;
  list_.push_back(firstCharacters(text, kLongestText));
  if (!scroller_.active()) scroller_ = eachFrame([this] { scroll(); });
}

void ccTopNotice::poll() {
  if (ui().isVisible()) get<FloatTextProxy>().read(bind([this](const auto& texts) { onPolled(texts); }));
}

void ccTopNotice::onPolled(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) addText(text);
  // With nine tips, answers 0, 4 and 8 add tips 0, 1 and 2, and answer 36 starts over with tip 0.
  // The counter moves only when an answer arrives, so polls skipped while hidden don't count.
  if (polls_ % kPollsPerTip == 0) addText(kTips[polls_ / kPollsPerTip % kTips.size()]);
  ++polls_;
}

void ccTopNotice::scroll() {
  Widget& label = find("lbl_notice");
  label.setX(label.position().x - kPointsPerFrame);
  // The text is still showing while its right edge is beyond 0: at x = -150 a label 200 wide has
  // 50 left to go.
  if (label.position().x + label.size().width >= 0) return;
  // Cancelling makes the timer inactive, which is what lets the next `addText` start it again.
  if (list_.empty()) return scroller_.cancel();
  label.setText(list_.front());
  label.setX(kDesignSize.width);
  list_.pop_front();
}

}  // namespace tripod
