#pragma once

#include "common/pages/page.h"

namespace tripod {

/// Five skills that contribution raises, each adding to one stat of every hero.
class uiJunTuanSkills final : public Page {
 public:
  explicit uiJunTuanSkills(Client& client);

 private:
  void onShow() override;
  void update() override;
};

}  // namespace tripod
