/*
 * Binds the columns common to offers, which JunTuanShopRow::fields extends with its own.
 */
#include "data/offer_row.h"

#include "data/fields.h"

namespace tripod {

void OfferRow::fields(Fields& f) {
  f("id", id)("icon", icon)("class", grade)("name", name)("desc", desc);
}

}  // namespace tripod
