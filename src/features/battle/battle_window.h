#pragma once

#include "features/battle/earlier_steps.h"
#include "features/battle/process_list.h"
#include "shell/params/battle_params.h"
#include "shell/window.h"

namespace tripod {

/// What tells a battle screen from the others that share its parts.
struct ScreenRules {
  combat::RuleSet ruleSet = combat::RuleSet::kCurrent;
  /// None for today's way of playing a round object.
  std::optional<EarlierStyle> earlier;
  CastRule castRule = CastRule::kQueued;
  /// The music follows the stage's type alone, whatever the kind of fight.
  bool musicByStageType = false;
  /// Skip is offered on stages that the player has cleared, and on no others.
  bool skipClearedStagesOnly = false;
  /// A stratagem's button takes the frame of its grade.
  bool gradedFrames = true;
  /// The end of the fight freezes the action on the screen and silences it, before a review too.
  bool haltsAtResult = false;
};

/// Shows every fight: it replays those that the server has computed, and computes a campaign stage's as it goes.
/// Opened with `BattleParams`.
class BattleWindow : public WINDOW {
 public:
  static constexpr auto kName = kBattleWindow;

  explicit BattleWindow(Client& client) : BattleWindow(client, kName, {}) {}
  ~BattleWindow() override;

  /// Null unless a fight is on the screen.
  const combat::Battlefield* battlefield() const;
  /// What the fight on the screen draws its luck from, so that it can be fought again elsewhere.
  std::uint64_t seed() const { return seed_; }

 private:
  struct Battle;

  void onEnter(const WindowParams& params) final;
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

 protected:
  BattleWindow(Client& client, std::string_view name, ScreenRules rules);

 private:
  ScreenRules rules_;
  std::uint64_t seed_ = 0;
};

}  // namespace tripod
