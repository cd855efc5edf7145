/*
 * Writes a number as text or plain; integers arrive as doubles, exact up to 2^53.
 */
#include "data/fields.h"

#include "base/numbers.h"

namespace tripod {

Json Fields::writeNumber(double value, Numbers numbers) {
  return numbers == Numbers::kAsText ? Json(numberToText(value)) : Json(value);
}

}  // namespace tripod
