#pragma once

#include "shell/popup.h"

namespace tripod {

/// Offers a wild mount for silver or ingots. Closing it leaves the mount waiting.
class ccCampHorseCatch final : public Popup {
 public:
  explicit ccCampHorseCatch(Client& client) : Popup(client, "brisko/camp_horse_catch_ui.json") {}

  /// Shows nothing for a type without a row.
  void show(int horseType);
};

}  // namespace tripod
