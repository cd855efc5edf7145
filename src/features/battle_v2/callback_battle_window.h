#pragma once

#include "features/battle/battle_window.h"

namespace tripod {

/// The earlier battle screen whose every step followed from the end of the one before, on the current one's parts
/// under the earlier rules. A living front army comes forward before the fight, a round begins where a hero steps
/// forward or a stratagem is shown, only wind-ups and effects are waited for, and a stratagem holds the heroes' turns
/// while it plays.
class CallbackBattleWindow final : public BattleWindow {
 public:
  static constexpr auto kName = kCallbackBattleWindow;
  static constexpr auto kRuleSet = combat::RuleSet::kCallbackScreen;

  explicit CallbackBattleWindow(Client& client)
      : BattleWindow(
            client, kName,
            {.ruleSet = kRuleSet,
             .earlier = EarlierStyle{.roundAtPlayStep = true, .waitForNumbers = false, .castFreezesTheAction = true},
             .castRule = CastRule::kOneAtATime,
             .musicByStageType = true,
             .skipClearedStagesOnly = true,
             .gradedFrames = false,
             .haltsAtResult = true}) {}
};

}  // namespace tripod
