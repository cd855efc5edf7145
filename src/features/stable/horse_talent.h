#pragma once

#include <memory>

#include "common/controls/check_box_group.h"
#include "shell/popup.h"

namespace tripod {

class cHorse;

/// Opens, re-rolls and converts the talents of one mount. The screen beneath redraws it after each reply.
class ccHorseTalent final : public Popup {
 public:
  explicit ccHorseTalent(Client& client) : Popup(client, "brisko/horse_talent_ui.json") {}

  void show(const std::shared_ptr<cHorse>& mount);
  /// Draws the mount again, keeping the talent chosen.
  void update(const std::shared_ptr<cHorse>& mount);

 private:
  void reroll(bool withIngots);
  void askConversion();

  std::shared_ptr<cHorse> mount_;
  CheckBoxGroup slots_;
};

}  // namespace tripod
