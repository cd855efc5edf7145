#pragma once

#include "engine/input.h"
#include "shell/params/camp_params.h"
#include "shell/popup.h"

namespace tripod {

struct CampTaskRow;

/// The shake game: one hard enough shake wins it. Where there is no sensor, dragging back and forth gives the samples,
/// each swing a stronger one.
class ccCampShake final : public Popup {
 public:
  explicit ccCampShake(Client& client);

  /// The task only chooses what is shaken, and may be null.
  void show(const CampReward& reward, const CampTaskRow* task);

 private:
  void drag(const Touch& touch);
  void feel(Acceleration sample);
  void rattle(double strength);

  CampReward reward_;
  /// The task whose pictures show.
  int prop_ = 0;
  int swings_ = 0;
  /// Which way the next swing has to go, as -1 or 1; 0 for either.
  int direction_ = 0;
  /// The farthest point of the last swing.
  double turn_x_ = 0;
};

}  // namespace tripod
