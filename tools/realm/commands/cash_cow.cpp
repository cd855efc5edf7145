/*
 * Sells silver for stone in shakes. `get` checks the limit for the caller's VIP rank, prices and
 * rolls the shakes in a loop, then charges the summed stone once, grants the summed silver and
 * moves `cash_cow_times` on. Prices depend on that counter, so it is read before the loop and
 * raised only after the charge.
 */
#include "model/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr int kTenShakes = 10;
constexpr Amount kSilverPerLevel = 500;

/// Mostly once, now and then two, three or five times over.
int drawMultiplier(Random& random) {
  const int draw = random.between(1, 100);
  // For draws from 1 to 100 the bounds give chances of 70, 18, 9 and 3 per cent, a mean multiplier
  // of 1.48.
  if (draw <= 70) return 1;
  if (draw <= 88) return 2;
  return draw <= 97 ? 3 : 5;
}

/// One shake (no `type`) or ten (`type` 2), each at the day's price of its turn.
void get(Call& call) {
  const Config& config = call.config();
  const Record role = call.role();
  const int shakes = call.body().has("type") && call.number("type", 1, 2) == 2 ? kTenShakes : 1;
  const auto made = static_cast<int>(role["cash_cow_times"]);
  require(made + shakes <= config.cash_cow_by_vip.forVip(call.me().vip()), Error::kNoTimesLeft);
  require(!config.cash_cow_stone.empty(), Error::kServerFault);

  Amount stone = 0;
  Amount gold = 0;
  Json list = Json::list();
  int multiplier = 1;
  for (int shake = 1; shake <= shakes; ++shake) {
    // Turns past the last key keep its price: with prices for turns 1 to 5 and 4 shakes made, a
    // batch of ten pays turn 5's price ten times.
    const Amount price = config.cash_cow_stone[std::min(made + shake, config.cash_cow_stone.lastKey())];
    multiplier = drawMultiplier(call.random());
    const Amount silver = kSilverPerLevel * call.me().level() * multiplier;
    stone += price;
    gold += silver;
    list.push({{"bouns", std::to_string(multiplier)}, {"dec_stone", price}, {"gold", silver}});
  }
  call.charge({.stone = stone});
  call.grant(Reward{.gold = gold});
  role.add("cash_cow_times", shakes);
  call.replyFields(role, {"cash_cow_times"});
  if (shakes == 1) {
    call.reply("bouns", std::to_string(multiplier));
  } else {
    call.reply("list", list);
  }
}

}  // namespace

void addCashCowCommands(Commands& commands) {
  commands.add("cash_cow.get", get);
}

}  // namespace tripod::realm
