#pragma once

#include "common/pages/page.h"

namespace tripod {

/// Incense, once a day, for stamina, honour and legion experience.
class uiShangXiang final : public Page {
 public:
  explicit uiShangXiang(Client& client);

 private:
  void create() override;
  void update() override;
};

}  // namespace tripod
