/*
 * Turns attribute specs at a given level into display lines and keeps a power total beside them.
 */
#include "model/attribute_list.h"

#include "base/numbers.h"
#include "data/gear_rows.h"

namespace tripod {

// `index` is declared before `name` and `val_str`, so it is set when their initialisers read it.
AttributeEntry::AttributeEntry(int attributeIndex, double value)
    : index(attributeIndex),
      name(attributeName(index)),
      val(value),
      val_str(numberToText(value) + (isPercentAttribute(index) ? "%" : "")) {}

AttributeList::AttributeList(const AttributeSpecs& specs, int level) {
  // Power is the plain sum of the values: 100 and 25 give 125.
  for (const AttributeSpec& spec : specs) power += list.emplace_back(spec.index, spec.at(level)).val;
}

// The talent's power is its own `force`, not its attribute value.
void AttributeList::addTalent(const GeniusRow& talent) {
  list.emplace_back(talent.attribute.index, talent.attribute.value);
  power += talent.force;
}

AttributeEntry AttributeList::at(int position) const {
  return position >= 1 && position <= std::ssize(list) ? list[position - 1] : AttributeEntry();
}

}  // namespace tripod
