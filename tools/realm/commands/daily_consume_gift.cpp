/*
 * Claims a daily spending gift: the event is opened first, then `claimGift` works on the caller's
 * rewards and role record.
 */
#include "realm/commands.h"
#include "realm/gifts.h"

namespace tripod::realm {
namespace {

void claim(Call& call) {
  call.openEvent("activity_daily_consume_gift");
  claimGift(call, dailySpendGifts(*playerWithRewards(call.me())), call.role(), "daily_consume_gift");
}

}  // namespace

void addDailyConsumeGiftCommands(Commands& commands) {
  commands.add("daily_consume_gift.get", claim);
}

}  // namespace tripod::realm
