#pragma once

#include <memory>
#include <string>

#include "shell/popup.h"

namespace tripod {

class cEquip;

struct EquipmentInfoParams {
  /// With the instance id 0 it is a preview, which has no buttons.
  std::shared_ptr<const cEquip> equipment;
  /// The window to come back to. Only from the lineup screen can the piece be changed.
  std::string parent;
  /// The troop that wears the piece, from 1.
  int index = -1;
};

/// Shows one piece of equipment, and leads on to changing and enhancing it.
class ccEquipmentInfo final : public Popup {
 public:
  explicit ccEquipmentInfo(Client& client) : Popup(client, "brisko/equipment_info_ui.json") {}

  void show(const EquipmentInfoParams& params);

 private:
  void showAttributes(const cEquip& piece);
  void offerActions(const EquipmentInfoParams& params);
  void leaveFor(std::string window, WindowParams params);
};

}  // namespace tripod
