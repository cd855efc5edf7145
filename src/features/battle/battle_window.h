#pragma once

#include "features/battle/process_list.h"
#include "shell/params/battle_params.h"
#include "shell/window.h"

namespace tripod {

/// Shows every fight: it replays those that the server has computed, and computes a campaign stage's as it goes.
/// Opened with `BattleParams`.
class BattleWindow final : public WINDOW {
 public:
  static constexpr auto kName = kBattleWindow;

  explicit BattleWindow(Client& client);
  ~BattleWindow() override;

  /// Null unless a fight is on the screen.
  const combat::Battlefield* battlefield() const;

 private:
  struct Battle;

  void onEnter(const WindowParams& params) override;
  void onExit(bool remove) override;
  void prepareExit() override;
  void create(const WindowParams&) override;

  void offerWayBack(const BattleParams& battle);
  void start(const std::vector<DialogueLine>& openingLines);
  void warmAnEffect();
  BattleStage::Handlers controls();
  ProcessList::Hooks hooks();
  void tapStratagem(int slot, const Node& button);
  void switchAuto(bool on, const Node& box);

  std::unique_ptr<Battle> battle_;
  /// The player's last choice, kept from one battle to the next.
  bool auto_choice_ = false;
};

}  // namespace tripod
