/*
 * Announces a new level and credits its reward to the client's own copy of the role. `show` notes
 * the level and calls `getRewardStr`, which both adds the reward and lists it for the slots, so a
 * second call for the same level would credit it twice. On closing, `onClosed` looks up the noted
 * level to see whether a feature is to be announced.
 */
#include "common/level_up.h"

#include <fmt/core.h>

#include "common/level_up_new.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"
#include "model/role_troops.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kSlots = 4;
constexpr int kCurrencyGrade = 1;

void addCurrency(DisplayItems& list, Currency currency, Amount amount) {
  if (amount <= 0) return;
  list.push_back(displayCurrency(currency, std::to_string(amount)));
  list.back().grade = kCurrencyGrade;
}

}  // namespace

LevelUp::LevelUp(Client& client) : Popup(client, "brisko/level_up_ui.json", {.z = z_order::kModal}) {}

void LevelUp::show(int level) {
  if (!open()) return;
  level_ = level;
  ui().onTap("btn_share", [this] { hide(); });
  ui().setText("lbl_level", fmt::format("Lv.{}", level));
  ui().setText("pnl_troops/lbl_amount", player().troops.getTroopMax(level).amount);
  showRewards(getRewardStr(tables().BasicExp[level].up_reward));
  // Sent after the reward is credited, so that listeners read the new amounts.
  signals().emit(RoleChanged{});
}

DisplayItems LevelUp::getRewardStr(const Reward& reward) {
  Role& role = player().role;
  // A negative amount in the reward takes nothing away.
  role.gold += std::max<Amount>(reward.gold, 0);
  role.stone += std::max<Amount>(reward.stone, 0);
  role.honour += std::max<Amount>(reward.honour, 0);
  for (const RewardObject& object : reward.objects) {
    // Items alone are added here, as text: 3 of item 12 go in as "12 3".
    if (object.type == ObjectType::kItem) player().items.inc(fmt::format("{} {}", object.id, object.amount));
  }

  DisplayItems list;
  addCurrency(list, Currency::kGold, reward.gold);
  addCurrency(list, Currency::kStone, reward.stone);
  addCurrency(list, Currency::kHonour, reward.honour);
  addCurrency(list, Currency::kArenaIntegral, reward.arena_integral);
  // Passes on just the objects, as the currencies have their entries already.
  for (const DisplayItem& object : rewardToList(tables(), {.objects = reward.objects})) list.push_back(object);
  return list;
}

void LevelUp::showRewards(const DisplayItems& rewards) {
  // Spare slots are hidden; a fifth reward would be credited but not shown.
  for (int i = 0; i < kSlots; ++i) {
    Widget& slot = find(fmt::format("pnl_item_{}", i + 1));
    slot.setVisible(i < std::ssize(rewards));
    if (!slot.isVisible()) continue;
    showIcon(slot.find("item_bg"), rewards[i]);
    slot.setText("lbl_amount", rewards[i].amount);
    slot.setText("lbl_name", rewards[i].name);
  }
}

void LevelUp::onClosed() {
  const auto* feature =
      tables().BasicLevelUpNew.firstWhere([this](const LevelUpNewRow& row) { return row.level == level_; });
  if (feature == nullptr) return;
  windows().notification(FeatureUnlocking{});
  get<LevelUpNew>().show(*feature);
}

}  // namespace tripod
