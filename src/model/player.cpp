/*
 * Keeps the parts of a player's state in one heap block and exposes them through references that
 * stay bound for the player's whole life. It also derives server time from the device clock and
 * clears the daily counters at a change of date. `loadConfig` comes before both: it sets the clock
 * shift, and `zero_clock_reset` returns early until the configuration is marked as loaded.
 */
#include "model/player.h"

#include "base/clock.h"
#include "base/log.h"
#include "data/fields.h"
#include "model/account.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_arena.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_ladder_war.h"
#include "model/role_leitai.h"
#include "model/role_mail.h"
#include "model/role_maps.h"
#include "model/role_mice.h"
#include "model/role_pay.h"
#include "model/role_quest.h"
#include "model/role_reward.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_time_limit_reward.h"
#include "model/role_troops.h"

namespace tripod {
namespace {

constexpr int kDailyGiftFlags = 27;
constexpr int kDailyQuestFlags = 19;
constexpr int kDailyQuestCounts = 20;

}  // namespace

// Members are built in declaration order, so `owner` must stay ahead of the parts that receive it,
// and `role` ahead of `reward`. On first construction the player's own references are not bound
// yet; a part's constructor may keep `owner` but must not read through it.
struct Player::Parts {
  const Player& owner;
  Account account{};
  Role role{};
  Config config{};
  RoleHeros heros{owner};
  RoleEquip equip{owner};
  RoleHorse horse{owner};
  RoleSkills skills{owner};
  RoleMice mice{owner};
  RoleItems items{owner};
  RoleSoldier soldier{owner};
  RoleTroops troops{owner};
  RoleActivity activity{};
  RoleArena arena{};
  RoleCamp camp{};
  RoleIssue issue{};
  RoleJunTuan juntuan{};
  RoleLadderWar ladder_war{};
  RoleLeiTai leitai{};
  RoleMail mail{};
  RoleMaps maps{};
  RolePay pay{};
  RoleQuest quest{};
  RoleReward reward{role};
  RoleTimeLimitReward time_limit_reward{};
};

// `parts_` is the first member declared in the class, so the block exists before the references
// below are bound to it. The declaration order decides this, not the order of this list.
Player::Player(const Tables& gameTables, const Clock& deviceClock, Log& console)
    : parts_(new Parts{*this}),
      tables(gameTables),
      clock(deviceClock),
      log(console),
      account(parts_->account),
      role(parts_->role),
      config(parts_->config),
      heros(parts_->heros),
      equip(parts_->equip),
      horse(parts_->horse),
      skills(parts_->skills),
      mice(parts_->mice),
      items(parts_->items),
      soldier(parts_->soldier),
      troops(parts_->troops),
      activity(parts_->activity),
      arena(parts_->arena),
      camp(parts_->camp),
      issue(parts_->issue),
      juntuan(parts_->juntuan),
      ladder_war(parts_->ladder_war),
      leitai(parts_->leitai),
      mail(parts_->mail),
      maps(parts_->maps),
      pay(parts_->pay),
      quest(parts_->quest),
      reward(parts_->reward),
      time_limit_reward(parts_->time_limit_reward) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it, and the header only
// declares that type.
Player::~Player() = default;

// Rebuilds the parts at the same address, which keeps the public references valid; a newly
// allocated block would leave them dangling. Pointers to objects the old parts owned do not
// survive.
void Player::clear() {
  std::destroy_at(parts_.get());
  new (parts_.get()) Parts{*this};
  reset_day_.reset();
}

Seconds Player::now() const {
  return clock.now() + config.fix_time;
}

int Player::level() const {
  const auto lord = heros.getPlayer();
  return lord ? lord->level() : 0;
}

void Player::loadConfig(const Json& reply) {
  // `fix_time` starts as the device's time, so a reply without one ends with a shift of about 0.
  config = Config{.loaded = true, .fix_time = clock.now(), .soldier_ratio = 0};
  updateRecord(config, reply);
  if (!reply["user_center"].isNumber()) config.user_center = 0;  // The one switch that text does not set.
  // Turns the server's time into a shift: server 1060 and device 1000 give 60. This must precede
  // `now()` below, which adds `fix_time` to the clock.
  config.fix_time -= clock.now();
  config.day = calendarOf(now()).day;
}

void Player::zero_clock_reset() {
  if (!config.loaded) return;
  const int today = calendarOf(now()).day;
  // Stores today and compares it with the day stored before. The first call finds none and only
  // records the date; later any difference counts, so going from 31 to 1 resets as well.
  if (std::exchange(reset_day_, today).value_or(today) == today) return;
  log.cclog("日期改变，重置记录");
  reward.xiaofei_daily = 0;
  role.daily_consume_gift = FlagString::zeros(kDailyGiftFlags);
  quest.info.daily_complete = FlagString::zeros(kDailyQuestFlags);
  quest.info.daily_quest = NumberList::zeros(kDailyQuestCounts);
}

}  // namespace tripod
