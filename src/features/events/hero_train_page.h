#pragma once

#include "common/pages/page.h"
#include "data/units.h"
#include "shell/popup.h"

namespace tripod {

class Player;
struct TrainSlot;

/// What a slot has gathered by now: the counted time (0 to a day), the experience at the lord's level and the ingots of
/// a collection with ingots.
struct TrainingYield {
  Seconds counted = 0;
  Amount exp = 0;
  Amount stone = 0;
};
TrainingYield yieldOf(const Player& player, const TrainSlot& slot);

/// Collects a slot's hero, plainly or with ingots.
class ccTrainResult final : public Popup {
 public:
  explicit ccTrainResult(Client& client) : Popup(client, "brisko/train_result_ui.json") {}
  void show(int slot);

 private:
  void showYield() const;
  void collect(int type);

  int slot_ = 0;
};

/// Four slots in which heroes below the lord's level gather experience by the hour.
class HeroTrainPage final : public Page {
 public:
  static constexpr int kSlots = 4;

  explicit HeroTrainPage(Client& client) : Page(client, {"brisko/train_ui.json", "btn_train", "英雄训练"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void fillRow(Widget& row, int slot);
  void chooseHero(int slot);
};

}  // namespace tripod
