#pragma once

#include <vector>

#include "proxy/juntuan_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// The players who have asked to join, to accept or refuse.
class LegionApplyPopup final : public Popup {
 public:
  explicit LegionApplyPopup(Client& client);
  void show(std::vector<LegionApplication> list);

 private:
  void onClosed() override { announce("juntuan_create_close"); }
  void showRows();
  void remove(int id);

  std::vector<LegionApplication> list_;
};

}  // namespace tripod
