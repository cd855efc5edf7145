#pragma once

#include <string>

namespace tripod {

/// Opens "equipment_enchant" for the piece with that instance id.
struct EnchantParams {
  std::string parent = "equipment_list";
  int id = 0;
};

}  // namespace tripod
