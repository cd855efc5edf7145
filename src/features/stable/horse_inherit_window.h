#pragma once

#include <memory>

#include "engine/widgets/check_box.h"
#include "shell/params/horse_params.h"
#include "shell/window.h"

namespace tripod {

/// Lets one mount take over the level of a spare mount of a higher one, which is used up.
class HorseInheritWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHorseInheritWindow;
  explicit HorseInheritWindow(Client& client) : WINDOW(client, kName, "brisko/horse_inherit_ui.json") {}

 private:
  /// Brings the screen back from the picker, with the donor or none.
  struct DonorParams {
    std::shared_ptr<cHorse> donor;
  };

  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;

  void update();
  void pickDonor();
  void inherit();

  std::shared_ptr<cHorse> target_;
  std::shared_ptr<cHorse> donor_;
};

}  // namespace tripod
