/*
 * Binds the one member of a purchase record to its key.
 */
#include "model/role_time_limit_reward.h"

#include "data/fields.h"

namespace tripod {

void BlackShopPurchase::fields(Fields& f) {
  f("id", id);
}

}  // namespace tripod
