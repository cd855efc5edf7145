#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/units.h"

namespace tripod {

class CheckBox;
class TableView;
class Widget;

/// The grid of a feeding screen: the candidates to be fed to one object in `sv_skills`, four to a line, with
/// `img_selected` on those that the player has ticked, the grade boxes `cb_A` and `cb_S`, and `lbl_desc` when there
/// is nothing to feed. The selection belongs to the candidates, whichever cells show them. A member of its view.
class FeedGrid {
 public:
  struct Setup {
    /// Draws candidate `candidate` into a cell; `img_selected` is the grid's.
    std::function<void(Widget& cell, int candidate)> fillCell;
    /// Hears every change of the selection.
    std::function<void()> onChange;
  };

  /// The grade below which `cb_A` and `cb_S` select.
  static constexpr int kLimitA = 3;
  static constexpr int kLimitS = 4;

  /// Takes over freshly built widgets.
  void attach(Widget& ui, Setup setup);
  /// Lists candidates of these grades, in this order, with nothing selected and from the top. The boxes stay.
  void offer(std::vector<int> grades);
  /// The positions of the selected candidates, in order.
  std::vector<int> selected() const;

  /// Offers these objects by the grades of their rows.
  template <class Food>
  void offerAll(const std::vector<std::shared_ptr<Food>>& food) {
    std::vector<int> grades;
    for (const auto& object : food) grades.push_back(object->info().grade);
    offer(std::move(grades));
  }
  /// The instance ids of the selected objects of the offer, in order.
  template <class Food>
  std::vector<int> selectedIds(const std::vector<std::shared_ptr<Food>>& food) const {
    std::vector<int> ids;
    for (const int candidate : selected()) ids.push_back(food[candidate]->id());
    return ids;
  }
  /// What the selected objects of the offer are worth together.
  template <class Food, class Worth>
  Amount selectedWorth(const std::vector<std::shared_ptr<Food>>& food, Worth worth) const {
    Amount total = 0;
    for (const int candidate : selected()) total += worth(*food[candidate]);
    return total;
  }

 private:
  void toggle(int candidate);
  /// `box` has been switched to `ticked`.
  void filter(const CheckBox& box, bool ticked);
  void changed();

  Setup setup_;
  std::shared_ptr<TableView> grid_;
  std::shared_ptr<CheckBox> boxA_;
  std::shared_ptr<CheckBox> boxS_;
  std::shared_ptr<Widget> empty_;
  std::vector<int> grades_;
  std::vector<bool> selection_;
};

}  // namespace tripod
