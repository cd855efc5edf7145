#pragma once

#include "common/pages/page.h"

namespace tripod {

/// Five skills that contribution raises, each adding to one stat of every hero.
class LegionSkillsPage final : public Page {
 public:
  explicit LegionSkillsPage(Client& client);

 private:
  void onShow() override;
  void update() override;
};

}  // namespace tripod
