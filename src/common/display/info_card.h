#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

// What info popups and list rows say about an object. A card is any widget; of the parts named here, those that its
// layout lacks are skipped.

namespace tripod {

struct AttributeEntry;
struct ObjectRow;

/// `lbl_name`, `lbl_desc`, the grade badge `img_quality`, and the icon on the frame of that name.
void showTypeCard(Widget& card, const ObjectRow& type, std::string_view frame = "img_item_bg");
/// `lbl_desc`, `lbl_level` and `lbl_power`.
void showOwnValues(Widget& card, std::string_view desc, int level, double power);

/// Both of them for a hero, piece, move, mount or stratagem. The lord's own name is left to the caller.
template <typename Object>
void showInfoCard(Widget& card, const Object& object, std::string_view frame = "img_item_bg") {
  showTypeCard(card, object.info(), frame);
  showOwnValues(card, object.desc(), object.level(), static_cast<double>(object.getPower()));
}

/// Writes `caption` and the wearer's name into `label` and shows the mark `img_equitmented`; without a wearer both
/// are hidden.
void showWearer(Widget& card, std::string_view label, const std::optional<std::string>& wearer,
                std::string_view caption = "装备于");

/// The text, or a single blank in place of none, which keeps a label's height.
std::string orBlank(const std::string& text);
/// A talent's grade colour, else black.
Color attributeColor(const AttributeEntry& entry);

}  // namespace tripod
