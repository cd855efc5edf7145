#pragma once

namespace tripod {

/// Opens "mice_select" for one of the lord's slots, 1 to 3.
struct MiceSelectParams {
  int index = 1;
};

/// Opens "mice_enchant" for the stratagem with that instance id.
struct MiceEnchantParams {
  int id = 0;
  /// The page of "mice_list" to come back to, from 0.
  int page = 0;
};

}  // namespace tripod
