/*
 * Shows the ladder targets, the reward for the last ladder war and the time until the next
 * challenge. Taps send requests through LadderWarProxy, and its events bring the window back to
 * update(), which redraws from the proxy's info and the player's role. tick() runs apart from
 * that, once a second, for the values that change with time alone. A won or lost challenge ends in
 * the battle window, which receives the fight's record.
 */
#include "features/ladder_war/ladder_war_window.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/display/player_row.h"
#include "common/guide/help_nav_overlay.h"
#include "data/arena_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_ladder_war.h"
#include "proxy/friend_proxy.h"
#include "proxy/guide_proxy.h"
#include "proxy/ladder_war_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/battle_params.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

std::string slotName(int slot) {
  return fmt::format("pnl_item_{}", slot);
}

}  // namespace

void LadderWarWindow::create(const WindowParams&) {
  // Slots count from 1, as the panels are named, and the target list from 0, hence the `slot - 1`
  // below. The handlers are wired once and look up the target at the time of the tap, because the
  // list may have changed since.
  for (int slot = 1; slot <= kTargets; ++slot) {
    const Widget& panel = find(slotName(slot));
    panel.onTap("btn_fight", [this, slot] { challenge(slot); });
    panel.onTap("pnl_head", [this, slot] {
      const auto& targets = get<LadderWarProxy>().info().list;
      // The list may be shorter than the panels, and a place without a player has no one to look
      // at.
      if (slot > static_cast<int>(targets.size()) || targets[slot - 1].playerguid <= 0) return;
      get<FriendProxy>().look(targets[slot - 1].playerguid, &find(slotName(slot) + "/pnl_head"));
    });
  }
  ui().onTap("pnl_detail/btn_refresh", [this] { get<LadderWarProxy>().getInfo(); });
  ui().onTap("pnl_gift/btn_get", [this] { get<LadderWarProxy>().getReward(); });
  listen<LadderWarUpdated>([this] { update(); });
  // Claiming changes the gift panel too, so the window is redrawn after the rewards are shown.
  listen<LadderRewardClaimed>([this](const LadderRewardClaimed& claimed) {
    showRewards(client(), claimed.items_list);
    update();
  });
  // Bought hay shows at once instead of at the next second.
  listen<HayBought>([this] { tick(); });
  every(1, [this] { tick(); });
}

void LadderWarWindow::onEnter(const WindowParams& params) {
  // The feature-unlock popup names a page, and the ladder has none.
  params.accept<PageParams>();
  showBars();
  update();
  tick();
  showFirstVisitHint();
}

void LadderWarWindow::update() {
  ui().setText("pnl_detail/lbl_level", get<LadderWarProxy>().info().ladder_war_now);
  for (int slot = 1; slot <= kTargets; ++slot) showTarget(slot);
  showGift();
}

// A slot without a target stays blank.
void LadderWarWindow::showTarget(int slot) const {
  const Widget& panel = find(slotName(slot));
  Widget& head = panel.find("pnl_head");
  // Clears the head left by an earlier target, since the early returns below draw none.
  showEmptyIcon(head);
  const auto& targets = get<LadderWarProxy>().info().list;
  const LadderTarget* target = slot <= static_cast<int>(targets.size()) ? &targets[slot - 1] : nullptr;
  panel.setVisible("btn_fight", target != nullptr);
  if (!target) {
    for (const char* label : {"lbl_name", "lbl_power", "lbl_ladder"}) panel.setText(label, "");
    return;
  }
  panel.setText("lbl_ladder", fmt::format("第{}层", target->ladder));
  // A target without a name is a vacant place: it has a floor and can be challenged, so its button
  // stays, but there is no head or power to show.
  if (!target->char_name) {
    panel.setText("lbl_name", "空位");
    panel.setText("lbl_power", "0");
    return;
  }
  panel.setText("lbl_name", *target->char_name);
  panel.setText("lbl_power", numberToText(target->power));
  showHeadByHero(head, tables(), target->hero_id);
}

// Three cases: floor 0 means the lord took no part, and the button shows but is disabled; a
// positive floor with an unclaimed gift enables it; once claimed, the mark takes the button's
// place.
void LadderWarWindow::showGift() const {
  const Widget& gift = find("pnl_gift");
  const int floor = player().role.ladder_war;
  const bool claimed = player().role.ladder_war_get == 1;
  Widget& frame = gift.find("item_bg");
  showEmptyIcon(frame);
  gift.setVisible("img_get", floor > 0 && claimed);
  gift.setVisible("btn_get", floor <= 0 || !claimed);
  gift.setEnabled("btn_get", floor > 0 && !claimed);
  if (floor <= 0) {
    gift.setText("lbl_gift", "未参加上次的天梯战");
    gift.setText("lbl_power", "");
    return;
  }
  // A floor without a reward row leaves both labels blank and the frame empty.
  const LadderRewardRow* reward = tables().BasicLadderReward.find(floor);
  gift.setText("lbl_gift", reward ? reward->name : "");
  gift.setText("lbl_power", reward ? reward->desc : "");
  if (reward) showIcon(frame, reward->picture(), reward->grade);
}

void LadderWarWindow::tick() const {
  // The wait runs from the stamp for the configured time: stamp 1000, wait 600 and now 1500 leave
  // 100 seconds. From 1600 on, the label says that a challenge is possible.
  const Seconds left =
      get<LadderWarProxy>().info().ladder_war_stamp + player().config.ladder_war_stamp - player().now();
  ui().setText("pnl_detail/lbl_time", left > 0 ? numberToTime(left) : "可以挑战");
  // Comes before the label reads role.hay, so that the text shows the updated amount.
  updateHay(player());
  ui().setText("lbl_junliang", fmt::format("军粮：{}/{}", player().role.hay, player().config.max_hay));
}

// The cool-down and empty places are the server's to judge.
void LadderWarWindow::challenge(int slot) {
  const auto& targets = get<LadderWarProxy>().info().list;
  // Guards the index alone; a slot past the end of the list does nothing.
  if (slot > static_cast<int>(targets.size())) return;
  // The window changes in the callback, once the record of the fight is there; until then this one
  // stays up.
  get<LadderWarProxy>().fight(targets[slot - 1].id, bind([this](const combat::BattleRecord& fight) {
                                windows().replaceWindow(kBattleWindow, BattleParams{.parent = kName, .result = fight});
                              }));
}

// A two-step hint, kept under its own guide key so that showOnce can tell it from other hints.
void LadderWarWindow::showFirstVisitHint() const {
  FingerHint hint{
      {{.x = 164,
        .y = 820,
        .tips_y = 100,
        .text = "主公，欢迎参加天梯竞赛，天梯分为多层，你可以挑战在你层数之上的玩家，挑战成功，将与该玩家的位"
                "置互换。"},
       {.x = 500,
        .y = 500,
        .tips_y = 100,
        .text = "你所处的层数越高，第二天获得的奖励越丰富，当然所处的层数越高，相应的位置也越少，竞争也就越激"
                "烈。"}}};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_TIANTI, std::move(hint));
}

}  // namespace tripod
