#pragma once

#include "common/pages/page.h"

namespace tripod {

/// Silver or ingots given to the legion for its experience and the giver's contribution.
class uiJuanXian final : public Page {
 public:
  explicit uiJuanXian(Client& client);

 private:
  void create() override;
  void update() override;
};

}  // namespace tripod
