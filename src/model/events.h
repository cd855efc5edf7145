#pragma once

namespace tripod {

class Player;
struct ActivityConfig;

/// The three tabbed windows of the events.
enum class EventHost { kHall, kTimeLimit, kRewards };

/// Every event page, in the order of the tabs.
// clang-format off
enum class Event {
  // The activity hall.
  kDrill, kAp, kCashCow, kHeroTrain, kExplore, kGuaguale, kLottery, kPiece, kLevelLadder, kPowerLadder, kSuperHero,
  kMoon, kMoonPan,
  // The time-limited events.
  kFirstCharge, kXunXiang, kNightFood, kBlackShop, kQunyinShop, kChargeGift, kNewRealmChargeGift, kFuGu, kStoneShop,
  kConsumeGift, kDailyConsumeGift, kPan, kLevelLadder1, kPowerLadder1,
  // The rewards.
  kLevelGift, kLevelUpRush, kDay7Gift, kJitianGift, kUseStone2Gift, kUseStone1Gift,
};
// clang-format on

EventHost hostOf(Event event);
/// The schedule entry that lists the event; null when there is none, or a switch of the configuration lists it.
const ActivityConfig* scheduleOf(const Player& player, Event event);
/// Whether the server offers the event to this player now.
bool isShow(const Player& player, Event event);
/// The red dot: whether the event is offered and has something to take or do now.
bool isTips(const Player& player, Event event);

}  // namespace tripod
