/*
 * Turns a role's troops into a list of heads, and lays that list out as a row of heads beside a
 * pager of hero portraits. The two are tied by tags: a head and its page both carry the troop's
 * number, from 1, while page indexes count from 0 and skip places without a hero. `rebuild`
 * empties and refills both widgets; after that, page turns reach the row through the callback that
 * `onTurn` installs. Copies of a strip share the same two widgets, which must outlive them.
 */
#include "common/display/troop_strip.h"

#include <algorithm>

#include "common/display/motions.h"
#include "data/pictures.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "model/hero.h"
#include "model/role_troops.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kTemplateTag = 267;
/// More than any formation holds; the number of troops comes from the server.
constexpr int kMostHeads = 12;
constexpr double kScrollSeconds = 0.5;
constexpr double kGlowScale = 1.3;

}  // namespace

std::vector<TroopHead> describeHeads(const RoleTroops& troops) {
  const TroopMax limit = troops.getTroopMax();
  std::vector<TroopHead> heads;
  // Covers the next limit or the troops held, whichever is more: with a `next_amount` of 4 and 6
  // entries in `data`, 6 heads are made, and the loop below trims those at the end without a hero.
  const int count = std::min(std::max<int>(limit.next_amount, std::ssize(troops.data)), kMostHeads);
  for (int sort = 1; sort <= count; ++sort) {
    const auto hero = troops.at(sort) ? troops.at(sort)->hero() : nullptr;
    // With an `amount` of 3, a `next_amount` of 4 and heroes in places 1 and 2, place 3 is open
    // and place 4 locked.
    heads.push_back({hero ? &hero->info() : nullptr, !hero && sort <= limit.amount});
  }
  // Troops beyond the limit are shown only for their heroes.
  while (!heads.empty() && std::ssize(heads) > limit.next_amount && !heads.back().hero) heads.pop_back();
  return heads;
}

std::vector<std::string> headPictures(const std::vector<TroopHead>& heads) {
  std::vector<std::string> pictures;
  for (const TroopHead& head : heads) {
    if (head.hero) pictures.push_back(largePicture(head.hero->icon));
  }
  for (const TroopHead& head : heads) {
    if (!head.hero) continue;
    pictures.push_back(framePicture(head.hero->grade));
    pictures.push_back(smallPicture(head.hero->icon));
  }
  return pictures;
}

TroopStrip::TroopStrip(const Widget& screen)
    : view_(screen.find<ScrollView>("sv_heads")), pages_(screen.find<PageView>("PageView_heros")) {}

void TroopStrip::rebuild(const Heads& heads, const std::function<void(int, const Widget&)>& onEmptyTap) const {
  const int current = pages_.currentPage();
  pages_.removeAllPages();
  // Goes through the whole range of tags, because the former row may have been longer than the new
  // one. The template's tag lies outside that range.
  for (int sort = 1; sort <= kMostHeads; ++sort) view_.content().removeChildrenByTag(sort);
  const double width = headWidth() * static_cast<double>(heads.size());
  view_.setInnerWidth(width);
  view_.parent()->setVisible("pnl_arrows", width > view_.size().width);

  for (int sort = 1; sort <= std::ssize(heads); ++sort) {
    const auto& [hero, isOpen, showsPlus] = heads[sort - 1];
    Widget& head = addHead(sort);
    Widget& frame = head.find("img_head");
    head.setVisible("img_open", isOpen && showsPlus);
    head.setVisible("img_lock", !hero && !isOpen);
    if (hero) {
      showIcon(frame, *hero);
      // Takes a copy of the strip, as the object that `rebuild` was called on may be gone by the
      // time of the tap. The page's number comes from `addPage`, since it falls behind `sort`
      // after a gap.
      head.onTap([strip = *this, page = addPage(sort, *hero)] { strip.turnTo(page); });
    } else {
      // Open and locked places share this handler, so the callback has to tell them apart if it
      // matters.
      head.onTap([onEmptyTap, sort, &frame] { onEmptyTap(sort, frame); });
    }
    if (isOpen) {
      playAnimation(frame, "skill_enable", frame.size().center()).setScale(kGlowScale);
      view_.scrollToEnd(kScrollSeconds);
    }
  }
  pages_.showPage(current);
  markSelected();
}

void TroopStrip::onTurn(std::function<void()> handler) const {
  pages_.onTurn([strip = *this, handler = std::move(handler)](int) {
    strip.revealSelected();
    strip.markSelected();
    handler();
  });
}

void TroopStrip::turnTo(int page) const {
  pages_.turnTo(page);
}

int TroopStrip::selected() const {
  // Reads the tag, not the index: with heroes in places 1 and 3 only, page 1 belongs to troop 3.
  return pages_.pageCount() > 0 ? pages_.page(pages_.currentPage()).tag() : 1;
}

int TroopStrip::addPage(int sort, const HeroRow& hero) const {
  auto& picture = pages_.addPage(pages_.stage().make<ImageView>(largePicture(hero.icon)));
  picture.setTag(sort);
  picture.setAnchor({0.5, 0});
  picture.setPosition(pages_.size().width / 2, 0);
  return pages_.pageCount() - 1;
}

void TroopStrip::markSelected() const {
  for (const auto& head : view_.content().children()) head->setVisible("img_selected", head->tag() == selected());
}

void TroopStrip::revealSelected() const {
  const double right = headWidth() * selected();
  if (right - headWidth() >= view_.offset() && right < view_.offset() + view_.size().width) return;
  // With heads 100 wide, a view of 350 and an offset of 0, head 5 ends at 500, so the row scrolls
  // to 150.
  view_.scrollTo(right - view_.size().width, kScrollSeconds);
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
