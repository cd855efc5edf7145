#pragma once

#include "shell/params/camp_params.h"
#include "shell/popup.h"

namespace tripod {

struct CampTaskRow;

/// The slash game: every stroke that enters the target wounds it, until it flies off.
class ccCampHua final : public Popup {
 public:
  explicit ccCampHua(Client& client);

  void show(const CampReward& reward, const CampTaskRow& task);

 private:
  void onBlade(TouchPhase phase, Vec2 point);
  void strike(Vec2 stroke);
  void showCut(Vec2 stroke, int damage);
  void fellStakes();
  void finish();

  CampReward reward_;
  int health_ = 0;
  int stakes_felled_ = 0;
  Vec2 last_point_;
  bool in_target_ = false;
  bool finishing_ = false;
};

}  // namespace tripod
