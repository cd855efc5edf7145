#pragma once

#include "shell/popup.h"

namespace tripod {

struct CampReward;
struct DisplayItem;

/// The reward of a camp task: camp experience, merit and one further gain.
class ccCampGet final : public Popup {
 public:
  explicit ccCampGet(Client& client) : Popup(client, "brisko/camp_get_ui.json") {}

  void show(const CampReward& reward);
  /// From now on shows itself when a battle says that its task's reward is due.
  void followBattles();

 private:
  void showItem(const DisplayItem& item);
  void onHide() override;
  void onClosed() override { announce("camp_get_close"); }
};

}  // namespace tripod
