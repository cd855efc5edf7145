/*
 * Builds the hints that the help overlay shows during a fight, from a replay's marker or from
 * fixed steps. The caller's `resume` travels inside the finger hint as its callback.
 */
#include "features/battle/battle_guide.h"

#include "combat/round_object.h"
#include "common/guide/help_nav_overlay.h"

namespace tripod {
namespace {

Advice adviceOf(const combat::HelpSpot& spot) {
  return {spot.x, spot.y, spot.rotate, spot.tips_y, spot.text, spot.sound.value_or("")};
}

}  // namespace

void showHelpMarker(HelpNavOverlay& overlay, const combat::HelpMarker& help, std::function<void()> resume) {
  // A hole hint has no callback to carry, so `resume` is dropped here and the fight must go on by
  // another way.
  if (!help.isFinger()) return overlay.show(HoleHint{adviceOf(help.spot)});
  FingerHint hint{.callback = std::move(resume)};
  for (const combat::HelpSpot& spot : help.data) hint.data.push_back(adviceOf(spot));
  overlay.show(std::move(hint));
}

bool showFirstCombatGuide(HelpNavOverlay& overlay, std::function<void()> resume) {
  const std::deque<Advice> steps = {
      {.x = 345, .y = 666, .tips_y = 200, .text = "主公，这里表示英雄所带的士兵类型，不同士兵类型会相互克制。"},
      {.x = 324, .y = 613, .tips_y = 200, .text = "这条红色的能量槽表示英雄当前所带的士兵数量。"},
      {.x = 351, .y = 422, .tips_y = 500, .text = "这个能量球，表示英雄当前的怒气值，当怒气值满后，将触发天赋技能。"},
      {.x = 346, .y = 352, .tips_y = 500, .text = "这条绿色的能量槽表示英雄当前血量值。"},
      {.x = 370,
       .y = 2,
       .rotate = -90,
       .tips_y = 400,
       .text = "这里的能量球，表示英雄聚集的能量点数，能量点数可以用来触发装备的秘策技能。"},
  };
  // The caller needs this answer: on false no guide came up.
  return overlay.showOnce(GuideProxy::FIRST_COMBAT, FingerHint{steps, std::move(resume)});
}

}  // namespace tripod
