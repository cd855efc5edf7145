#pragma once

#include "base/json.h"
#include "common/display/prize_wheel.h"
#include "common/pages/page.h"
#include "model/display_item.h"

namespace tripod {

struct Drawn;

/// What tells the moon-cake wheel from the event wheel.
class WheelPage : public Page {
 protected:
  WheelPage(Client& client, Looks looks);

  /// Fills the six slots of a fresh plate.
  virtual void fillSlots() = 0;
  virtual void previewSlot(int slot) = 0;
  /// The item that pays a turn, and how many of it.
  virtual std::pair<int, Amount> price() const = 0;
  virtual std::string shortText() const = 0;

 private:
  void create() override;
  void update() override;
  void go();
  void turn(const Drawn& drawn);

  PrizeWheel wheel_{kPageWheelAngles};
};

/// Turned with five moon cakes; each slot holds a pack.
class MoonPanPage final : public WheelPage {
 public:
  explicit MoonPanPage(Client& client)
      : WheelPage(client, {"brisko/activity_moon_pan_ui.json", "btn_act_moon_pan", "月饼转盘"}) {}

 private:
  void fillSlots() override;
  void previewSlot(int slot) override;
  std::pair<int, Amount> price() const override;
  std::string shortText() const override { return "主公，所需月饼不足，快去战斗获得月饼吧！"; }
};

/// Turned with the item that the event names.
class PanPage final : public WheelPage {
 public:
  explicit PanPage(Client& client) : WheelPage(client, {"brisko/activity_pan_ui.json", "btn_act_pan", "玉玺转盘"}) {}

 private:
  void fillSlots() override;
  void previewSlot(int slot) override;
  std::pair<int, Amount> price() const override;
  std::string shortText() const override { return "主公，所需玉玺碎片不足，快去战斗获得玉玺碎片吧！"; }
  Json wheel() const;
};

}  // namespace tripod
