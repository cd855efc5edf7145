#pragma once

#include <vector>

#include "proxy/juntuan_proxy.h"
#include "shell/popup.h"

namespace tripod {

/// The players who have asked to join, to accept or refuse.
class JunTuanApply final : public Popup {
 public:
  explicit JunTuanApply(Client& client);
  void show(std::vector<LegionApplication> list);

 private:
  void onClosed() override;
  void showRows();
  void remove(int id);

  std::vector<LegionApplication> list_;
};

}  // namespace tripod
