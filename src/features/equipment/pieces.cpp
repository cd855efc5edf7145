/*
 * Holds what the equipment screens share: narrowing a list of pieces to one type, and writing
 * attributes into the numbered labels of a layout.
 */
#include "features/equipment/pieces.h"

#include "common/display/info_card.h"

namespace tripod {

Pieces inCatalog(Pieces pieces, int catalog) {
  // The list was taken by value, so erasing leaves the caller's own list whole.
  if (catalog != kAllTypes) std::erase_if(pieces, [&](const auto& piece) { return piece->info().type != catalog; });
  return pieces;
}

void showAttributeLines(Widget& row, const cEquip& piece) {
  const AttributeList attributes = piece.getAttributeList(piece.level());
  for (const int line : {1, 2}) {
    const AttributeEntry entry = attributes.at(line);
    auto& label = row.find("lbl_attr" + std::to_string(line));
    // Without a value the name is dropped too, and the label goes blank.
    label.setText(entry.val_str.empty() ? "" : entry.name + " " + entry.val_str);
    label.setTextColor(attributeColor(entry));
  }
}

void showAttributeChange(Widget& card, std::string_view nameLabel, const AttributeList& now,
                         const AttributeList& after) {
  card.setText(nameLabel, orBlank(now.at(1).name));
  card.setText("lbl_attr1", orBlank(now.at(1).val_str));
  card.setText("lbl_attr1_0", orBlank(after.at(1).val_str));
}

}  // namespace tripod
