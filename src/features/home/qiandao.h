#pragma once

#include "shell/popup.h"

namespace tripod {

struct DailyRewardRow;

/// The daily sign-in: the gifts of a run of seven days. Signing in is the only way to close it.
class ccQiandao final : public Popup {
 public:
  explicit ccQiandao(Client& client) : Popup(client, "brisko/qiandao_ui.json") {}

  void show();

 private:
  void fillRow(Widget& row, const DailyRewardRow& gift, int daysSigned) const;
  void showGiftIcon(Widget& frame, const DailyRewardRow& gift) const;
};

}  // namespace tripod
