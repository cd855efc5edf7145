#include "model/role_pay.h"

#include "data/fields.h"

namespace tripod {

void PayInfo::fields(Fields& f) {
  f("pay_first", pay_first)("stone", stone)("stone_get", stone_get)("month_start", month_start);
  f("month_value", month_value)("month_get", month_get)("pan_times", pan_times)("use_pan_times", use_pan_times);
}

}  // namespace tripod
