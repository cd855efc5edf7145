/*
 * Names the stored fields of a draw and of the roulette's cells; `gains` is not among them, so
 * this mapping leaves it alone.
 */
#include "model/recruitment.h"

#include "data/fields.h"

namespace tripod {

void ChipOffer::fields(Fields& f) {
  f("item_id", item_id)("number", number);
}

void Recruitment::fields(Fields& f) {
  f("type", type)("stamp", stamp)("times1", times1)("times", times)("chips_list", chips_list)("chip_index", chip_index);
}

}  // namespace tripod
