#pragma once

#include "shell/popup.h"

namespace tripod {

class cEquip;
struct EquipRow;

/// Shows what the repair of a damaged piece costs and gives, and sends it.
class ccEquipmentRepair final : public Popup {
 public:
  explicit ccEquipmentRepair(Client& client) : Popup(client, "brisko/equipment_repair_ui.json") {}

  void show(const cEquip& piece);

 private:
  void update(const cEquip& piece);
  void showMaterials(const EquipRow& type);
};

}  // namespace tripod
