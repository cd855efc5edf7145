/*
 * Pairs the column names of the main and daily quest tables with the members of their rows, after
 * the `OfferRow` columns.
 */
#include "data/quest_rows.h"

#include "data/fields.h"

namespace tripod {

void QuestRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("catalog", catalog)("sort", sort)("require", require)("reward", reward);
}

void QuestDailyRow::fields(Fields& f) {
  OfferRow::fields(f);
  f("catalog", catalog)("require", require)("level", level)("reward", reward)("windows", windows)("index", index);
}

}  // namespace tripod
