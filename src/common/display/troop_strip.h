#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tripod {

class PageView;
class RoleTroops;
class ScrollView;
class Widget;
struct HeroRow;

struct TroopHead {
  /// Without a hero the place is open, or else locked.
  const HeroRow* hero = nullptr;
  bool isOpen = false;
  /// An open place shows the "+" of a place to fill as well as its glow.
  bool showsPlus = true;

  bool operator==(const TroopHead&) const = default;
};

/// One head for each troop that the player has, may add or will open next.
std::vector<TroopHead> describeHeads(const RoleTroops& troops);
/// The heroes' heads and portraits that `TroopStrip::rebuild` sets, the first page's portrait first.
std::vector<std::string> headPictures(const std::vector<TroopHead>& heads);

/// The row of heads of "parts/troop_card.json" and the pages with their heroes' pictures. It keeps nothing but the
/// widgets, so make one where it is needed. Heads count from 1, like troops; a head without a hero has no page.
class TroopStrip {
 public:
  using Heads = std::vector<TroopHead>;

  explicit TroopStrip(const Widget& screen);

  /// Stays on the present page where it can. A tap on a head with a hero turns to its page.
  void rebuild(const Heads& heads, const std::function<void(int sort, const Widget& head)>& onEmptyTap) const;
  /// Brings the new page's head into sight and marks it before it calls `handler`.
  void onTurn(std::function<void()> handler) const;
  /// Pages count from 0.
  void turnTo(int page) const;
  /// The troop of the current page; 1 when there is none.
  int selected() const;

 private:
  double headWidth() const;
  Widget& addHead(int sort) const;
  /// Returns the page's number.
  int addPage(int sort, const HeroRow& hero) const;
  void markSelected() const;
  /// Scrolls the selected head to the right edge, unless it is in sight.
  void revealSelected() const;

  ScrollView& view_;
  PageView& pages_;
};

}  // namespace tripod
