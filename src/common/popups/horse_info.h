#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gear_rows.h"
#include "shell/popup.h"

namespace tripod {

class cHorse;

struct HorseInfoParams {
  /// With the instance id 0 it is a preview, which has no buttons.
  std::shared_ptr<const cHorse> horse;
  /// The troop that rides the mount, from 1, on the lineup; 0 elsewhere, where the popup only shows.
  int index = 0;
  /// Another player's talents, shown in place of the mount's own.
  std::optional<std::vector<GeniusRow>> genius;
};

/// Shows one mount with its talents, and on the lineup leads on to changing, feeding and training it.
class ccHorseInfo final : public Popup {
 public:
  explicit ccHorseInfo(Client& client) : Popup(client, "brisko/horse_info_ui.json") {}

  void show(const HorseInfoParams& params);

 private:
  void offerActions(const HorseInfoParams& params);
  void dropButtonBand();
  void leaveFor(std::string window, WindowParams params);
};

}  // namespace tripod
