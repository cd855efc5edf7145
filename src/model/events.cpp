/*
 * Decides which event pages a player is offered and which of them carry a red dot. A table ties
 * each event either to a character in one of the configuration's flag strings or to the name of a
 * schedule entry, and isShow follows whichever of the two is given. isTips asks isShow first, then
 * applies a rule per event to the player's records, the clock and the gift lists. No answer is
 * cached, so each one reflects the state at the call.
 */
#include "model/events.h"

#include <algorithm>

#include "model/calendar.h"
#include "model/config.h"
#include "model/gifts.h"
#include "model/meals.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_items.h"
#include "model/role_time_limit_reward.h"

namespace tripod {
namespace {

constexpr int kTrainingDotLevel = 32;
constexpr int kTrainingSlots = 4;
constexpr Amount kMoonCakesPerTurn = 5;
constexpr std::size_t kBlackShopOffers = 6;

/// What lists an event: a character of one of the configuration's flag strings, or else a schedule entry.
struct Listing {
  Event event;
  // Null marks an event that a schedule entry lists. `index` counts when this is set, `schedule`
  // when it is not.
  FlagString Config::*switches = nullptr;
  int index = 0;
  const char* schedule = "";
};

// Rows are found by their event, so their order is free. Two events may share a switch: kMoon and
// kMoonPan both depend on character 11 and appear and vanish together.
constexpr Listing kListings[] = {
    {Event::kDrill, &Config::activity_show, 1},
    {Event::kAp, &Config::activity_show, 2},
    {Event::kCashCow, &Config::activity_show, 12},
    {Event::kHeroTrain, &Config::activity_show, 4},
    {Event::kExplore, &Config::activity_show, 5},
    {Event::kGuaguale, &Config::activity_show, 6},
    {Event::kLottery, &Config::activity_show, 7},
    {Event::kPiece, &Config::activity_show, 3},
    {Event::kLevelLadder, &Config::activity_time_limit_show, 5},
    {Event::kPowerLadder, &Config::activity_time_limit_show, 6},
    {Event::kSuperHero, &Config::activity_show, 8},
    {Event::kMoon, &Config::activity_show, 11},
    {Event::kMoonPan, &Config::activity_show, 11},

    {.event = Event::kFirstCharge, .schedule = "activity_first_charge"},
    {.event = Event::kXunXiang, .schedule = "activity_xunxiang"},
    {.event = Event::kNightFood, .schedule = kNightFoodEvent},
    {.event = Event::kBlackShop, .schedule = "activity_black_shop"},
    {.event = Event::kQunyinShop, .schedule = "activity_qunyin"},
    {.event = Event::kChargeGift, .schedule = "activity_charge"},
    {.event = Event::kNewRealmChargeGift, .schedule = "activity_charge_new_realm"},
    {.event = Event::kFuGu, .schedule = "activity_fugu"},
    {.event = Event::kStoneShop, .schedule = "activity_stone_shop"},
    {Event::kConsumeGift, &Config::activity_time_limit_show, 4},
    {.event = Event::kDailyConsumeGift, .schedule = "activity_daily_consume_gift"},
    {.event = Event::kPan, .schedule = "activity_pan"},
    {.event = Event::kLevelLadder1, .schedule = "activity_level_ladder"},
    {.event = Event::kPowerLadder1, .schedule = "activity_power_ladder"},

    {Event::kLevelGift, &Config::reward_show, 1},
    {Event::kLevelUpRush, &Config::reward_show, 2},
    {Event::kDay7Gift, &Config::reward_show, 3},
    {.event = Event::kJitianGift, .schedule = "activity_charge_continue"},
    {Event::kUseStone2Gift, &Config::reward_show, 6},
    {Event::kUseStone1Gift, &Config::reward_show, 7},
};

const Listing& listingOf(Event event) {
  // The search result is dereferenced directly, so a new Event value needs its row in kListings
  // before anything asks about it.
  return *std::ranges::find(kListings, event, &Listing::event);
}

/// The one-time events leave their window once they are done with.
bool isOver(const Player& player, Event event) {
  if (event == Event::kLevelUpRush) {
    // A nonzero rush_level ends the rush at once. Otherwise it lasts through the deadline, whose
    // own second still counts.
    return player.role.rush_level != 0 || player.now() > rushDeadline(player.role.register_time);
  }
  if (event != Event::kDay7Gift) return false;
  // all_of also holds for an empty list, so a catalogue without rows counts as finished and its
  // page is hidden.
  return std::ranges::all_of(catalogGifts(player, Catalog::kLoginDays),
                             [](const Gift& gift) { return gift.state == ClaimState::kClaimed; });
}

bool isOpen(const Player& player, Event event) {
  return checkActivityOpened(player, scheduleOf(player, event)).open;
}

bool hasIdleTrainingSlot(const Player& player) {
  // Slots are numbered from 1, both in the configuration and in train_info.
  for (int index = 1; index <= kTrainingSlots; ++index) {
    const int* vip = player.config.hero_train_open_vip.find(index);
    const TrainSlot& slot = player.activity.data.train_info[index];
    // A slot is free again one day after its training began, even if a hero is still entered in
    // it; a start exactly one day back already counts.
    const bool idle = slot.hero == 0 || player.now() - slot.start_stamp >= kSecondsPerDay;
    // A slot with no entry in hero_train_open_vip stays closed at any VIP level.
    if (vip != nullptr && *vip <= player.role.vip && idle) return true;
  }
  return false;
}

bool canClaim(const Gifts& gifts) {
  return hasGift(gifts, ClaimState::kClaimable);
}

// Judges only whether there is something to take or do; whether the page is offered is for isTips
// to check beforehand. Events without a case, such as the ladders, fall to the default and get no
// dot.
bool hasSomethingToDo(const Player& player, Event event) {
  const Role& role = player.role;
  switch (event) {
    case Event::kDrill: return player.activity.data.jiaochang_info.bOk == 0;
    case Event::kAp: return isEatable(bunServings(player.now(), role.ap_get_stamp));
    case Event::kCashCow: return player.config.cash_cow_by_vip.forVip(role.vip) > role.cash_cow_times;
    case Event::kHeroTrain: return player.level() >= kTrainingDotLevel && hasIdleTrainingSlot(player);
    case Event::kExplore: return player.config.twisted_daily_max.forVip(role.vip) > role.twisted_daily;
    case Event::kMoon: return isEatable(moonCakeServings(player.now(), role.moon_eat));
    // One turn takes 5 cakes, so a stock of 4 gives no dot and a stock of 5 does.
    case Event::kMoonPan: return player.items.getItemAmountById(kMoonCake) >= kMoonCakesPerTurn;
    // Shares the moon_eat record with kMoon, so a change to how that record is kept affects both
    // dots.
    case Event::kNightFood: return isEatable(nightFoodServings(isOpen(player, event), role.moon_eat));
    // Being shown is not enough here: the schedule must be open as well. With 5 entries in
    // buy_list there is still an offer left, with 6 the dot goes out.
    case Event::kBlackShop: return isOpen(player, event) && player.time_limit_reward.buy_list.size() < kBlackShopOffers;
    case Event::kChargeGift: return canClaim(catalogGifts(player, Catalog::kCharge));
    case Event::kNewRealmChargeGift: return canClaim(catalogGifts(player, Catalog::kNewRealmCharge));
    case Event::kDailyConsumeGift: return canClaim(dailySpendGifts(player));
    case Event::kLevelGift: return canClaim(levelGifts(player));
    case Event::kJitianGift: return canClaim(catalogGifts(player, Catalog::kChargeDays));
    case Event::kUseStone2Gift: return canClaim(catalogGifts(player, Catalog::kSpendRebate));
    case Event::kUseStone1Gift: return canClaim(catalogGifts(player, Catalog::kSpendTotal));
    default: return false;
  }
}

}  // namespace

EventHost hostOf(Event event) {
  // Compares places in the enum, so kFirstCharge and kLevelGift must remain the first values of
  // their groups, and a new event has to be inserted within the range of its own window.
  if (event >= Event::kLevelGift) return EventHost::kRewards;
  return event >= Event::kFirstCharge ? EventHost::kTimeLimit : EventHost::kHall;
}

const ActivityConfig* scheduleOf(const Player& player, Event event) {
  const Listing& listing = listingOf(event);
  return listing.switches == nullptr ? getActivityConfig(player, listing.schedule) : nullptr;
}

bool isShow(const Player& player, Event event) {
  const Listing& listing = listingOf(event);
  if (listing.switches == nullptr) return checkActivityShow(player, scheduleOf(player, event));
  // isOver is consulted on this path alone. That suffices because both one-time events, the rush
  // and the seven-day gift, are listed by a switch; moving one to a schedule entry would keep its
  // page up after it is done.
  return (player.config.*listing.switches).isSet(listing.index) && !isOver(player, event);
}

bool isTips(const Player& player, Event event) {
  // Before the events' record has come, the hall's rules would read one that is not there.
  if (hostOf(event) == EventHost::kHall && !player.activity.loaded) return false;
  // The offer is tested first, so for a hidden event the rules are not run and no gift list is
  // built.
  return isShow(player, event) && hasSomethingToDo(player, event);
}

}  // namespace tripod
