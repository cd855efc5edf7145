/*
 * Shows a new level with its troop limit and reward, and on closing looks for a feature that the
 * level opens. `show` stores the level because `onClosed` needs it to search the table. The reward
 * is turned into one list of slots, currencies first and objects after them.
 */
#include "common/popups/level_up.h"

#include "common/popups/level_up_new.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/display_item.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role_troops.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kCurrencyGrade = 1;

void addCurrency(DisplayItems& list, Currency currency, Amount amount) {
  // A currency the reward lacks gets no slot.
  if (amount <= 0) return;
  list.push_back(displayCurrency(currency, std::to_string(amount)));
  list.back().grade = kCurrencyGrade;
}

DisplayItems getRewardStr(const Tables& tables, const Reward& reward) {
  DisplayItems list;
  addCurrency(list, Currency::kGold, reward.gold);
  addCurrency(list, Currency::kStone, reward.stone);
  addCurrency(list, Currency::kHonour, reward.honour);
  addCurrency(list, Currency::kArenaIntegral, reward.arena_integral);
  // Only the objects are handed on, as the currencies are already in the list.
  for (const DisplayItem& object : rewardToList(tables, {.objects = reward.objects})) list.push_back(object);
  return list;
}

}  // namespace

ccLevelUp::ccLevelUp(Client& client) : Popup(client, "brisko/level_up_ui.json", {.z = z_order::kModal}) {}

void ccLevelUp::show(int level) {
  if (!open()) return;
  // Set only after `open` has succeeded, so a refused level cannot replace the one whose closing
  // is still to come.
  level_ = level;
  ui().onTap("btn_share", [this] { hide(); });
  ui().setText("lbl_level", levelText(level));
  ui().setText("pnl_troops/lbl_amount", player().troops.getTroopMax(level).amount);
  showItemSlots(ui(), "pnl_item_", "item_bg", getRewardStr(tables(), tables().BasicExp[level].up_reward));
}

void ccLevelUp::onClosed() {
  const auto* feature =
      tables().BasicLevelUpNew.firstWhere([this](const LevelUpNewRow& row) { return row.level == level_; });
  // Most often a plain end: without a row for this level nothing follows.
  if (feature == nullptr) return;
  // Goes out before the poster opens, so that popups which would lie beneath it can close first.
  signals().emit(FeatureUnlocking{});
  get<ccLevelUpNew>().show(*feature);
}

}  // namespace tripod
