#pragma once

#include <memory>
#include <vector>

#include "model/equip.h"

namespace tripod {

class Widget;

using Pieces = std::vector<std::shared_ptr<cEquip>>;

/// As a catalog: every equipment type.
inline constexpr int kAllTypes = 0;

/// Those of the pieces that are of the equipment type `catalog`.
Pieces inCatalog(Pieces pieces, int catalog);

/// A row's `lbl_attr1` and `lbl_attr2`: the piece's first two attributes.
void showAttributeLines(Widget& row, const cEquip& piece);

/// The first attribute: its name in `nameLabel`, its value now in `lbl_attr1` and afterwards in `lbl_attr1_0`.
void showAttributeChange(Widget& card, std::string_view nameLabel, const AttributeList& now,
                         const AttributeList& after);

}  // namespace tripod
