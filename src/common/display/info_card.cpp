/*
 * Fills the parts of popups and list rows that describe an object: what its type fixes, the
 * object's own values, and who wears it. Optional parts are looked up with tryFind, so one
 * function serves layouts with different parts.
 */
#include "common/display/info_card.h"

#include "base/numbers.h"
#include "data/object_row.h"
#include "model/attribute_list.h"
#include "model/formatters.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

void offerText(Widget& card, std::string_view label, std::string_view text) {
  if (Widget* widget = card.tryFind(label)) widget->setText(text);
}

}  // namespace

void showTypeCard(Widget& card, const ObjectRow& type, std::string_view frame) {
  offerText(card, "lbl_name", type.name);
  offerText(card, "lbl_desc", type.desc);
  if (Widget* badge = card.tryFind("img_quality")) badge->setImage(qualityPicture(type.grade));
  if (Widget* holder = card.tryFind(frame)) showIcon(*holder, type);
}

// Writes `lbl_desc` too, so after showTypeCard, as in showInfoCard, the object's own description
// replaces the type's.
void showOwnValues(Widget& card, std::string_view desc, int level, double power) {
  offerText(card, "lbl_desc", desc);
  offerText(card, "lbl_level", levelText(level));
  offerText(card, "lbl_power", numberToText(power));
}

void showWearer(Widget& card, std::string_view label, const std::optional<std::string>& wearer,
                std::string_view caption) {
  card.setText(label, wearer ? std::string(caption) + *wearer : "");
  card.setVisible(label, wearer.has_value());
  if (Widget* mark = card.tryFind("img_equitmented")) mark->setVisible(wearer.has_value());
}

std::string orBlank(const std::string& text) {
  return text.empty() ? " " : text;
}

Color attributeColor(const AttributeEntry& entry) {
  // Tested for presence, not for value, so a grade of 0 still goes through gradeColor.
  return entry.color_grade ? gradeColor(*entry.color_grade) : kBlack;
}

}  // namespace tripod
