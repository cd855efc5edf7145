#pragma once

#include <string>

#include "shell/window_names.h"

namespace tripod {

/// Opens "equipment_enchant" for the piece with that instance id.
struct EnchantParams {
  std::string parent = kEquipmentListWindow;
  int id = 0;
};

}  // namespace tripod
