/*
 * Builds the row of heads by cloning a template inside the scroll view. A head's number doubles as
 * its tag, by which rebuild() removes old heads and select() finds the one to mark, and its
 * position follows from the number and the template's width. rebuild() marks no head, so select()
 * has to come after it.
 */
#include "features/lineup/troop_strip.h"

#include <algorithm>

#include "engine/armature.h"
#include "engine/widgets/scroll_view.h"
#include "model/hero.h"
#include "model/role_troops.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

// Lies outside 1 to kMostHeads, so rebuild() does not remove the template with the heads.
constexpr int kTemplateTag = 267;
/// More than any formation holds; the number of troops comes from the server.
constexpr int kMostHeads = 12;
constexpr double kScrollSeconds = 0.5;
constexpr double kGlowScale = 1.3;

void addGlow(Widget& frame) {
  auto& glow = frame.add<Armature>("skill_enable");
  glow.setPosition(frame.size().center());
  glow.setScale(kGlowScale);
  glow.play();
}

}  // namespace

void TroopStrip::rebuild(const RoleTroops& troops, const std::function<void(int, const Widget&)>& onTap) const {
  const TroopMax limit = troops.getTroopMax();
  const int count = std::clamp(limit.next_amount, 0, kMostHeads);
  // Goes through all possible tags, not just up to count, since the row may have been longer
  // before.
  for (int sort = 1; sort <= kMostHeads; ++sort) view_.content().removeChildrenByTag(sort);
  view_.setInnerWidth(count * headWidth());

  for (int sort = 1; sort <= count; ++sort) {
    const auto hero = troops.at(sort) ? troops.at(sort)->hero() : nullptr;
    // With amount 4 and next_amount 5, an empty head 4 is open and head 5 is locked.
    const bool open = !hero && sort <= limit.amount;
    Widget& head = addHead(sort);
    Widget& frame = head.find("img_head");
    head.onTap([onTap, sort, &frame] { onTap(sort, frame); });
    head.setVisible("img_open", open);
    head.setVisible("img_lock", !hero && !open);
    if (hero) showIcon(frame, hero->info());
    if (open) {
      addGlow(frame);
      view_.scrollToEnd(kScrollSeconds);
    }
  }
}

void TroopStrip::select(int sort) const {
  for (const auto& head : view_.content().children()) head->setVisible("img_selected", head->tag() == sort);
}

void TroopStrip::reveal(int sort) const {
  const double left = headWidth() * (sort - 1) - view_.offset();
  if (left >= 0 && left + headWidth() < view_.size().width) return;
  // With heads 100 wide, a view of 450 and offset 0, head 5 would end at 500, so the view scrolls
  // to 50.
  view_.scrollTo(headWidth() * sort - view_.size().width, kScrollSeconds);
}

double TroopStrip::headWidth() const {
  return view_.findByTag(kTemplateTag)->size().width;
}

Widget& TroopStrip::addHead(int sort) const {
  Widget& head = view_.content().addChild(view_.findByTag(kTemplateTag)->clone());
  head.setName("pnl_head_" + std::to_string(sort));
  head.setTag(sort);
  head.setX(headWidth() * (sort - 1));
  head.setVisible(true);
  return head;
}

}  // namespace tripod
