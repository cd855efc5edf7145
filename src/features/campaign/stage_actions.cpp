/*
 * Turns a tap on fight or sweep into a request to MapProxy, or into a popup about what stands in
 * its way. Both paths first call updateActionPoint, so that the stamina check sees a current
 * value. Each check shows its own popup when it fails, and the caller then just stops.
 */
#include "features/campaign/stage_actions.h"

#include <fmt/core.h>

#include "common/popups/recover_ap.h"
#include "data/map_rows.h"
#include "features/campaign/stage_list.h"
#include "model/config.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_maps.h"
#include "proxy/map_proxy.h"
#include "shell/message_box.h"

namespace tripod {

void StageActions::fight(const MapRow& stage) {
  updateActionPoint(player());
  // The first check to fail ends the line, so the player gets one popup and not two.
  if (!checkStamina(stage) || !checkChallenges(stage)) return;
  get<MapProxy>().combat(stage.id);
}

void StageActions::sweep(const MapRow& stage) {
  updateActionPoint(player());
  // A stamp 30 seconds ahead gives a wait of 30; a stamp already past gives 0 or less and lets the
  // sweep go on.
  if (const Seconds wait = player().role.sweeping_stamp - player().now(); wait > 0) {
    return offer(fmt::format("可以花费{}元宝清空扫荡CD，是否清空？", RoleMaps::priceOfSweepWait(wait)),
                 [this] { get<MapProxy>().clear_sweeping(); });
  }
  if (player().maps.stars(stage) < RoleMaps::kFullStars) return tell("3星通关后才可扫荡！");
  if (checkChallenges(stage) && checkStamina(stage)) get<MapProxy>().sweeping(stage.id, sweepCount(player(), stage));
}

bool StageActions::checkStamina(const MapRow& stage) {
  if (player().role.action_point >= stage.action_point) return true;
  get<ccRecoverAp>().show(ccRecoverAp::Kind::kActionPoint);
  return false;
}

bool StageActions::checkChallenges(const MapRow& stage) {
  if (player().maps.challengesLeft(stage) > 0) return true;
  if (stage.isTreasure()) {
    const Config& config = player().config;
    const int resetsLeft = config.map_reset_vip.forVip(player().role.vip) - player().role.map_reset;
    offer(fmt::format("重置挑战次数需要花费{}，当前可以重置{}次，是否重置？", config.map_reset_req, resetsLeft),
          [this, id = stage.id] { get<MapProxy>().resetBattle(id); });
  } else {
    tell("挑战次数不足！");
  }
  // An offered reset still counts as a failed check, so accepting it sends the reset alone and the
  // player taps again to fight.
  return false;
}

void StageActions::offer(std::string text, std::function<void()> request) {
  messagebox().showText({.text = std::move(text), .callback = whenOk(std::move(request))});
}

}  // namespace tripod
