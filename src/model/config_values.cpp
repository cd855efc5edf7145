/*
 * Describes the wire form of the small configuration values: `PayOffer` goes by key, the others by
 * position. The order of the `element` calls is therefore the format, and dropping or swapping one
 * shifts what the members receive.
 */
#include "model/config_values.h"

#include "data/fields.h"

namespace tripod {

void PayOffer::fields(Fields& f) {
  f("money", money)("unit", unit)("type", type)("icon", icon)("desc", desc);
}

void RecoverOffer::fields(Fields& f) {
  f.element(price).element(amount);
}

void TroopStep::fields(Fields& f) {
  f.element(level).element(amount);
}

void VipQueueOffer::fields(Fields& f) {
  f.element(vip).element(price);
}

void AccelerateOffer::fields(Fields& f) {
  // `unused` must keep its place so that the third element reaches `minutes`: [5, 0, 30] gives
  // price 5 and 30 minutes.
  f.element(price).element(unused).element(minutes);
}

void SummonPrices::fields(Fields& f) {
  // With [10, 5, 4, 50], `priceAfter` gives 25 after three summons and 50 from the fourth on.
  f.element(base).element(rise).element(fixed_from).element(fixed);
}

void LotteryStakes::fields(Fields& f) {
  f.element(unused).element(base_max).element(max_per_vip).element(unit);
}

void DrawPrices::fields(Fields& f) {
  f.element(one).element(ten);
}

void CatchPrices::fields(Fields& f) {
  f.element(gold).element(stone);
}

void TaskGains::fields(Fields& f) {
  f.element(exp).element(honour);
}

void RingGrowth::fields(Fields& f) {
  // The second element is itself a list, as in [3600, [10, 20]].
  f.element(interval).element(additions);
}

void Donation::fields(Fields& f) {
  f.element(cost).element(gain).element(daily_limit);
}

void Incense::fields(Fields& f) {
  f.element(gold).element(stone).element(action_point).element(honour).element(guild_exp);
}

void BonusTier::fields(Fields& f) {
  f.element(threshold).element(multiplier);
}

}  // namespace tripod
