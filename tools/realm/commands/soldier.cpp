/*
 * Hires soldiers against cool-down queues and sells ways to shorten the wait. A queue is nothing
 * but a stamp on the role that tells when it runs empty; hiring pushes the stamp forward and
 * accelerating pulls it back. The second queue takes part once its opening has been paid for.
 */
#include <algorithm>

#include "data/gear_rows.h"
#include "model/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr auto kHiringEvent = "activity_solider_hire";
constexpr int kEventFactor = 2;
constexpr Seconds kMinute = 60;
constexpr Error kNotCoolingDown{1651};

/// Adds to a queue's cool-down, unless that would make it more than full.
bool enqueue(const Call& call, const char* stamp, Seconds duration) {
  // A stamp in the past counts as now. With a limit of 3600, now at 10000 and the stamp at 12000,
  // an order of 900 ends at 12900 and fits under 13600; a second would end at 13800 and is
  // refused, with the stamp unchanged.
  const Seconds end = std::max(call.role()[stamp], call.now()) + duration;
  if (end > call.now() + call.config().soldier_cold_time) return false;
  call.role().set(stamp, end);
  return true;
}

void getList(Call& call) {
  call.replyWhole(call.me().soldiers().wireList());
}

void hire(Call& call) {
  const SoldierRow& type = found(call.tables().BasicSoldier.find(call.number("id")));
  const bool hasVipQueue = call.role()["soldier_vip_stamp_open"] == 1;
  // The second queue is tried only when the first refuses, so one hiring never fills both.
  require(enqueue(call, "soldier_stamp", type.req_time) ||
              (hasVipQueue && enqueue(call, "soldier_vip_stamp", type.req_time)),
          Error::kCoolingDown);
  call.charge({.gold = type.req_gold, .items = type.req_items});
  // The event doubles the soldiers and leaves cost and waiting time as they are.
  call.grant(ObjectType::kSoldier, type.id, type.number * (call.isEventOpen(kHiringEvent) ? kEventFactor : 1));
  call.role().add("soldier_times");
  call.replyFields(call.role(), {"soldier_stamp", "soldier_vip_stamp"});
}

void openVipStamp(Call& call) {
  const VipQueueOffer& offer = call.config().soldier_cold_time_open;
  require(call.role()["soldier_vip_stamp_open"] == 0, Error::kAlreadyBought);
  require(call.me().vip() >= offer.vip, Error::kVipTooLow);
  call.charge({.stone = offer.price});
  call.role().set("soldier_vip_stamp_open", 1);
}

void accelerate(Call& call) {
  const AccelerateOffer& offer = call.config().soldier_cold_time_accelerate;
  require(call.role()["soldier_stamp"] > call.now(), kNotCoolingDown);
  call.charge({.stone = offer.price});
  // The stamp may fall behind the present; enqueue then starts from now, so minutes beyond the
  // remaining wait are lost and give no credit.
  call.role().add("soldier_stamp", -offer.minutes * kMinute);
  call.replyFields(call.role(), {"soldier_stamp"});
}

}  // namespace

void addSoldierCommands(Commands& commands) {
  commands.add("soldier.getList", getList);
  commands.add("soldier.hire", hire);
  commands.add("soldier.openVipStamp", openVipStamp);
  commands.add("soldier.accelerate", accelerate);
}

}  // namespace tripod::realm
