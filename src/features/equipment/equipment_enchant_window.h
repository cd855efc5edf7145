#pragma once

#include "common/controls/check_box_group.h"
#include "shell/params/equipment_params.h"
#include "shell/window.h"

namespace tripod {

class cEquip;

/// Enhances one piece by one level or by a batch of them, for silver.
class EquipmentEnchantWindow final : public WINDOW {
 public:
  static constexpr auto kName = kEquipmentEnchantWindow;
  explicit EquipmentEnchantWindow(Client& client) : WINDOW(client, kName, "brisko/equipment_enchant_ui.json") {}

 private:
  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  /// Null when the screen has no owned piece to show.
  std::shared_ptr<cEquip> subject() const;
  int batchCount(const cEquip& piece) const;
  int chosenLevels(const cEquip& piece) const;

  void update();
  void showPreview(const cEquip& piece);
  void flash();
  void enchant();

  EnchantParams params_;
  CheckBoxGroup choice_;
};

}  // namespace tripod
