#pragma once

#include <memory>
#include <set>
#include <vector>

#include "common/controls/list_screen.h"
#include "model/hero.h"
#include "shell/window.h"

namespace tripod {

/// A candidate's place in a picker. Those that complete a fate bond lead in both directions; the other keys are
/// compared in their order. Equal ranks stay as they were offered.
struct PickerRank {
  bool completesBond = false;
  int level = 0;
  double power = 0;
  int id = 0;
};

/// The rank of a piece, move or mount for the troop of `hero`, who may be null.
template <typename Gear>
PickerRank gearRank(const Gear& gear, const cHero* hero, RelationKind kind) {
  return {.completesBond = hero && hero->isRelation(kind, gear.info().relation_id),
          .power = static_cast<double>(gear.getPower()),
          .id = gear.id()};
}

/// How many candidates can be ticked at a time.
enum class Ticks { kOne, kMany };

/// The working of `Picker`, which knows candidates only by their place in the offer. It wires `btn_ok`, `btn_close`
/// and each row's `cb_selected` and, where the layout has them, `btn_sort` and the rows' `img_yuan`.
class PickerWindow : public WINDOW {
 public:
  /// `tickMoment` is announced whenever a box changes.
  PickerWindow(Client& client, std::string name, std::string layout, std::string tickMoment);

 protected:
  void create(const WindowParams& params) override;
  /// The close button; by default it returns to the lineup screen.
  virtual void onClose();

  /// The hero of the troop with that number, or null.
  std::shared_ptr<cHero> troopHero(int index) const;
  /// Starts in descending order, with nothing ticked.
  void offerRanks(std::vector<PickerRank> ranks, Ticks ticks, bool keepOrder);
  /// In the order of the list.
  std::vector<int> tickedCandidates() const;
  /// Whether a changed box is announced; it is unless the picker says otherwise.
  void announceTicks(bool announced) { announceTicks_ = announced; }

 private:
  virtual void fillCandidate(Widget& row, int candidate) = 0;
  virtual void confirmTicked() = 0;

  bool precedes(int first, int second) const;
  void sort();
  void showCandidate(Widget& row, int candidate);
  void tick(int candidate, bool selected);

  std::string tickMoment_;
  bool announceTicks_ = true;
  std::vector<PickerRank> ranks_;
  std::vector<int> order_;
  std::set<int> ticked_;
  Ticks ticks_ = Ticks::kOne;
  bool descending_ = true;
};

/// A screen on which the player ticks one or several objects. A picker calls `offer` in its `onEnter`.
template <typename Object>
class Picker : public PickerWindow {
 public:
  using PickerWindow::PickerWindow;

 protected:
  using Pointer = std::shared_ptr<Object>;
  using List = std::vector<Pointer>;

  /// Lists the objects with nothing ticked: in descending order or, with `keepOrder`, in the present one.
  void offer(List objects, Ticks ticks = Ticks::kOne, bool keepOrder = false) {
    objects_ = std::move(objects);
    std::vector<PickerRank> ranks;
    for (const Pointer& object : objects_) ranks.push_back(rank(*object));
    offerRanks(std::move(ranks), ticks, keepOrder);
  }

  /// In the order of the list.
  List picked() const {
    List objects;
    for (const int candidate : tickedCandidates()) objects.push_back(objects_[candidate]);
    return objects;
  }

 private:
  virtual PickerRank rank(const Object&) const { return {}; }
  virtual void fillRow(Widget& row, const Pointer& object) = 0;
  /// OK was tapped with at least one object ticked.
  virtual void onOk(const List& objects) = 0;

  void fillCandidate(Widget& row, int candidate) final { fillRow(row, objects_[candidate]); }
  void confirmTicked() final { onOk(picked()); }

  List objects_;
};

}  // namespace tripod
