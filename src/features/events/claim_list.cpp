/*
 * Describes the claim lists of the events as data, so that one kind of page can show them all.
 * Each entry joins an event and its layout with a function that gives the rows in display order
 * and one that sends the claim, and some add a progress text, a banner and a description. The row
 * functions take the player as an argument, so each call reflects the gifts' state at that moment.
 */
#include "features/events/claim_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/player.h"
#include "model/role.h"
#include "model/role_reward.h"
#include "proxy/activity_proxy.h"
#include "proxy/reward_proxy.h"

namespace tripod {
namespace {

constexpr std::size_t kLoginDays = 7;
constexpr auto kNormalLayout = "brisko/activity_normal_gift_ui.json";
constexpr auto kChargeDesc = "活动期间，累计充值满指定金额均可兑换超级好礼（赠送元宝不累计）！";

// The catalog is captured by value because the returned function outlives this call. That capture
// is also why ClaimList::gifts is a std::function and not a plain pointer.
auto rowsOf(Catalog catalog) {
  return [catalog](const Player& player) { return inClaimOrder(catalogGifts(player, catalog)); };
}

/// The days keep their order whether they are reached or not; the claimed ones go last.
Gifts loginDayRows(const Player& player) {
  Gifts gifts = catalogGifts(player, Catalog::kLoginDays);
  // False sorts before true, so unclaimed days come first, each group by its `sort`. With day 1
  // claimed, day 2 claimable and day 3 not reached, the order is 2, 3, 1.
  std::ranges::stable_sort(gifts, {},
                           [](const Gift& gift) { return std::pair(gift.state == ClaimState::kClaimed, gift.sort); });
  // Cutting after the sort drops claimed days first: of eight gifts with one claimed, the claimed
  // one goes. The minimum keeps a shorter list from being padded with empty gifts.
  gifts.resize(std::min(gifts.size(), kLoginDays));
  return gifts;
}

// The claim functions share one signature and capture nothing, since ClaimList::claim is a plain
// function pointer. They differ in the proxy and the request, so a list must be paired with the
// one that knows its ids.
void claimReward(Client& client, int id) {
  client.get<RewardProxy>().claim(id);
}

// Goes through get() and not claim(), unlike the other lists that use RewardProxy.
void claimLoginDay(Client& client, int id) {
  client.get<RewardProxy>().get(id);
}

void claimLevelGift(Client& client, int id) {
  client.get<ActivityProxy>().getLevelReward(id);
}

void claimDailyGift(Client& client, int id) {
  client.get<ActivityProxy>().getDailyConsumeGift(id);
}

std::string charged(Amount ingots) {
  return fmt::format("已充值{}元宝", ingots);
}

std::string spent(Amount ingots) {
  return fmt::format("已消费{}元宝", ingots);
}

}  // namespace

std::vector<ClaimList> claimLists() {
  // Designated initialisers have to follow the order of the fields in ClaimList. A field left out
  // of an entry keeps its null default, which the page tests before it writes the label or
  // picture.
  return {
      {.event = Event::kChargeGift,
       .looks = {kNormalLayout, "btn_act_charge", "累计充值"},
       .gifts = rowsOf(Catalog::kCharge),
       .claim = claimReward,
       .amount = [](const Player& player) { return charged(player.reward.charge_stone); },
       .banner = "images/events/charge.png",
       .desc = kChargeDesc},
      {.event = Event::kNewRealmChargeGift,
       .looks = {kNormalLayout, "btn_act_charge", "新服充值"},
       .gifts = rowsOf(Catalog::kNewRealmCharge),
       .claim = claimReward,
       .amount = [](const Player& player) { return charged(player.reward.charge_stone_new_realm); },
       .banner = "images/events/new_realm.png",
       .desc = kChargeDesc},
      {.event = Event::kConsumeGift,
       .looks = {"brisko/activity_charge_gift_ui.json", "btn_act_consume_gift", "消费有礼"},
       .gifts = rowsOf(Catalog::kSpendEvent),
       .claim = claimReward,
       .amount = [](const Player& player) { return spent(player.reward.xiaofei2); }},
      {.event = Event::kDailyConsumeGift,
       .looks = {kNormalLayout, "btn_act_consume_gift", "每日消费"},
       .gifts = [](const Player& player) { return inClaimOrder(dailySpendGifts(player)); },
       .claim = claimDailyGift,
       .amount = [](const Player& player) { return spent(player.reward.xiaofei_daily); },
       .banner = "images/events/daily_spend.png",
       .desc = "活动期间，每天消费满指定金额均可兑换超级好礼，零点清空！"},
      {.event = Event::kLevelGift,
       .looks = {"brisko/activity_level_gift_ui.json", "btn_level_gift", "等级礼包"},
       .gifts = [](const Player& player) { return inClaimOrder(levelGifts(player)); },
       .claim = claimLevelGift},
      {.event = Event::kDay7Gift,
       .looks = {"brisko/activity_day_7_ui.json", "btn_day7_gift", "七日登录"},
       .gifts = loginDayRows,
       .claim = claimLoginDay},
      {.event = Event::kJitianGift,
       .looks = {"brisko/activity_jitian_gift_ui.json", "btn_act_jitian", "连续充值"},
       .gifts = rowsOf(Catalog::kChargeDays),
       .claim = claimReward,
       .amount = [](const Player& player) { return fmt::format("已连续充值{}天", player.role.pay_continue_days); }},
      {.event = Event::kUseStone2Gift,
       .looks = {"brisko/activity_use_stone2_gift_ui.json", "btn_act_use_stone2", "消费返利"},
       .gifts = rowsOf(Catalog::kSpendRebate),
       .claim = claimReward},
      {.event = Event::kUseStone1Gift,
       .looks = {"brisko/activity_use_stone1_gift_ui.json", "btn_act_use_stone1", "累计消费"},
       .gifts = rowsOf(Catalog::kSpendTotal),
       .claim = claimReward},
  };
}

}  // namespace tripod
