#pragma once

#include "features/battle/battle_window.h"

namespace tripod {

/// The earlier battle screen that ran a fight as a list of processes: the current one's frame loop under the earlier
/// rules. Every hero starts whole, a round begins at a strike, and the sides cast beside the heroes' actions.
class QueueBattleWindow final : public BattleWindow {
 public:
  static constexpr auto kName = kQueueBattleWindow;
  static constexpr auto kRuleSet = combat::RuleSet::kQueueScreen;

  explicit QueueBattleWindow(Client& client)
      : BattleWindow(client, kName,
                     {.ruleSet = kRuleSet,
                      .earlier = EarlierStyle{.roundAtPlayStep = false,
                                              .waitForNumbers = true,
                                              .stunnedTurnEndsAtOnce = true,
                                              .everyTurnRaisesTheWeapon = true},
                      .castRule = CastRule::kQueued,
                      .musicByStageType = true,
                      .skipClearedStagesOnly = true,
                      .gradedFrames = false}) {}
};

}  // namespace tripod
