#pragma once

#include "common/pages/page.h"

namespace tripod {

/// The day's salary by legion level and title, for a little contribution.
class uiJunTuanSalary final : public Page {
 public:
  explicit uiJunTuanSalary(Client& client);

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

}  // namespace tripod
