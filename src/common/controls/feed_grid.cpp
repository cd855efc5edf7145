/*
 * Keeps one flag for each offered candidate and draws the cells from these flags. A tap on a row
 * flips one flag and a grade box overwrites them all; both end in `changed`, which reloads the
 * grid and then tells the screen. `attach` has to come first, because `offer` uses the widgets it
 * finds.
 */
#include "common/controls/feed_grid.h"

#include "engine/widgets/check_box.h"
#include "engine/widgets/table_view.h"

namespace tripod {

void FeedGrid::attach(Widget& ui, Setup setup) {
  setup_ = std::move(setup);
  grid_ = share(ui.find<TableView>("sv_skills"));
  empty_ = share(ui.find("lbl_desc"));
  boxA_ = share(ui.find<CheckBox>("cb_A"));
  boxS_ = share(ui.find<CheckBox>("cb_S"));
  for (CheckBox* box : {boxA_.get(), boxS_.get()}) {
    box->onChange([this, box](bool ticked) { filter(*box, ticked); });
    for (const auto& child : box->children()) {
      auto* caption = dynamic_cast<Widget*>(child.get());
      if (!caption) continue;
      // A tap on the caption has to switch the box itself before it filters by the new state.
      caption->onTap([this, box] {
        box->setSelected(!box->isSelected());
        filter(*box, box->isSelected());
      });
    }
  }
  grid_->onRowTap([this](int candidate) { toggle(candidate); });
  offer({});
}

void FeedGrid::offer(std::vector<int> grades) {
  grades_ = std::move(grades);
  // Sized together with `grades_`, so that one position is valid in both lists.
  selection_.assign(grades_.size(), false);
  empty_->setVisible(grades_.empty());
  grid_->setRows(static_cast<int>(grades_.size()), [this](Widget& cell, int candidate) {
    setup_.fillCell(cell, candidate);
    cell.setVisible("img_selected", selection_[candidate]);
  });
  grid_->reload(/*fromTop=*/true);
}

std::vector<int> FeedGrid::selected() const {
  std::vector<int> positions;
  for (int candidate = 0; candidate < std::ssize(selection_); ++candidate) {
    if (selection_[candidate]) positions.push_back(candidate);
  }
  return positions;
}

void FeedGrid::toggle(int candidate) {
  if (candidate < 0 || candidate >= std::ssize(selection_)) return;
  selection_[candidate] = !selection_[candidate];
  changed();
}

void FeedGrid::filter(const CheckBox& box, bool ticked) {
  const bool isA = &box == boxA_.get();
  (isA ? boxS_ : boxA_)->setSelected(false);
  const int limit = isA ? kLimitA : kLimitS;
  for (int candidate = 0; candidate < std::ssize(grades_); ++candidate) {
    // For grades 2, 3 and 4, `cb_A` selects the first and `cb_S` the first two. Clearing a box
    // deselects everything, including candidates ticked by hand.
    selection_[candidate] = ticked && grades_[candidate] < limit;
  }
  changed();
}

void FeedGrid::changed() {
  grid_->reload();
  if (setup_.onChange) setup_.onChange();
}

}  // namespace tripod
