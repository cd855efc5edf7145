#include "data/reward_rows.h"
#include "model/calendar.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// The run goes on from yesterday; a missed day or a complete run starts it anew.
void daily(Call& call) {
  const Record role = call.role();
  const Seconds today = call.world().midnight();
  require(role["sign_in_stamp"] < today, Error::kAlreadyClaimed);

  const auto& gifts = call.tables().BasicDailyReward;
  const bool goesOn = role["sign_in_stamp"] >= midnightOf(today - 1) && role["sign_in_day"] < gifts.size();
  const DailyRewardRow& gift = found(gifts.find(goesOn ? role["sign_in_day"] + 1 : 1));
  call.grant(gift.type, gift.item_id, gift.number);
  role.set({{"sign_in_day", gift.day}, {"sign_in_stamp", call.now()}});
  call.replyFields(role, {"sign_in_day", "sign_in_stamp"});
}

}  // namespace

void addSignInCommands(Commands& commands) {
  commands.add("activity.daily", daily);
}

}  // namespace tripod::realm
