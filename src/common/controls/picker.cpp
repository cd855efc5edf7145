/*
 * Lets the player tick candidates in a sorted list and confirm them. `offerRanks` stores the
 * ranks, drops the old ticks and sorts; the rows then follow `order_`, which holds positions in
 * `ranks_`. Ticks are kept by the same positions, so sorting again moves the rows without changing
 * what is ticked.
 */
#include "common/controls/picker.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/widgets/check_box.h"
#include "model/role_troops.h"
#include "shell/params/lineup_params.h"

namespace tripod {

PickerWindow::PickerWindow(Client& client, std::string name, std::string layout, std::string tickMoment)
    : WINDOW(client, std::move(name), std::move(layout)), tickMoment_(std::move(tickMoment)) {}

void PickerWindow::create(const WindowParams&) {
  showBars();
  ui().onTap("btn_close", [this] { onClose(); });
  ui().onTap("btn_ok", [this] {
    if (!ticked_.empty()) confirmTicked();
  });
  if (Widget* button = ui().tryFind("btn_sort")) {
    button->onTap([this] {
      descending_ = !descending_;
      sort();
    });
  }
}

void PickerWindow::onClose() {
  windows().replaceWindow(kLineupWindow, UpdateParams{});
}

std::shared_ptr<cHero> PickerWindow::troopHero(int index) const {
  const auto troop = player().troops.at(index);
  return troop ? troop->hero() : nullptr;
}

void PickerWindow::offerRanks(std::vector<PickerRank> ranks, Ticks ticks, bool keepOrder) {
  ranks_ = std::move(ranks);
  ticks_ = ticks;
  ticked_.clear();
  // Unless the order is to be kept, a new offer starts with the highest first, whatever `btn_sort`
  // chose before.
  if (!keepOrder) descending_ = true;
  sort();
}

std::vector<int> PickerWindow::tickedCandidates() const {
  // Starting from `order_` returns the ticked candidates in the order the player sees them.
  std::vector<int> candidates = order_;
  std::erase_if(candidates, [this](int candidate) { return !ticked_.contains(candidate); });
  return candidates;
}

bool PickerWindow::precedes(int first, int second) const {
  const PickerRank& a = ranks_[first];
  const PickerRank& b = ranks_[second];
  // Candidates that complete a bond stay on top in both directions. Among the others level
  // decides, then power, then id: at equal level, power 700 precedes 500 when descending and
  // follows it when ascending.
  if (a.completesBond != b.completesBond) return a.completesBond;
  const auto keys = [](const PickerRank& rank) { return std::tie(rank.level, rank.power, rank.id); };
  return descending_ ? keys(a) > keys(b) : keys(a) < keys(b);
}

void PickerWindow::sort() {
  order_.resize(ranks_.size());
  std::iota(order_.begin(), order_.end(), 0);
  std::ranges::stable_sort(order_, [this](int first, int second) { return precedes(first, second); });
  if (const Widget* button = ui().tryFind("btn_sort")) {
    button->setVisible("lbl_desc", descending_);
    button->setVisible("lbl_asc", !descending_);
  }
  showList(
      ui(), order_, [this](Widget& row, int candidate) { showCandidate(row, candidate); }, Scroll::kToTop);
}

void PickerWindow::showCandidate(Widget& row, int candidate) {
  auto& box = row.find<CheckBox>("cb_selected");
  box.setSelected(ticked_.contains(candidate));
  box.onChange([this, candidate](bool selected) { tick(candidate, selected); });
  if (Widget* mark = row.tryFind("img_yuan")) mark->setVisible(ranks_[candidate].completesBond);
  if (Widget* glow = row.tryFind("img_ticked")) glow->setVisible(box.isSelected());
  fillCandidate(row, candidate);
}

void PickerWindow::tick(int candidate, bool selected) {
  // With one tick allowed, choosing 5 while 2 is ticked leaves only 5, and unticking 5 leaves
  // none.
  if (ticks_ == Ticks::kOne) ticked_.clear();
  if (selected) {
    ticked_.insert(candidate);
  } else {
    ticked_.erase(candidate);
  }
  // Clearing may have changed a box in another row, so the whole list is redrawn, without asking
  // for the top.
  find<TableView>("sv_items").reload();
  if (announceTicks_) announce(tickMoment_);
}

}  // namespace tripod
