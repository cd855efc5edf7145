#include "data/skill_rows.h"

#include <fmt/core.h>
#include <algorithm>

#include "base/numbers.h"
#include "data/fields.h"

namespace tripod {
namespace {

using Values = std::vector<std::string>;

/// What the description of a row's effect type quotes, in order; nothing for an unknown type.
Values quotedValues(const EffectRow& row, int level) {
  const std::string first = numberToText(row.effect1.at(level));
  const std::string second = numberToText(row.effect2.at(level));
  const std::string third = numberToText(row.effect3.at(level));
  const auto isOneOf = [&](const NumberList& types) { return types.contains(row.type); };
  if (row.type == 0) return {first};
  if (isOneOf({1, 2, 3, 7, 8})) return {first, second};
  if (isOneOf({4, 5, 6, 9, 10})) return {first, second, row.effect3.text()};
  if (isOneOf({11, 12, 13, 14, 15, 16})) return {first, row.effect2.text(), third};
  if (isOneOf({17, 18})) return {second, row.effect3.text()};
  return {};
}

/// The length of the conversion that the text starts with: "%s", "%d", "%i", "%g", "%f" or "%.2f"; else 0.
std::size_t conversionLength(std::string_view text) {
  if (text.size() < 2 || text[0] != '%') return 0;
  if (std::string_view("sdigf").find(text[1]) != std::string_view::npos) return 2;
  const bool fixed = text.size() >= 4 && text[1] == '.' && text[2] >= '0' && text[2] <= '9' && text[3] == 'f';
  return fixed ? 4 : 0;
}

/// Descriptions are data, so they never reach a formatting function: other conversions, and those beyond the last
/// value, stay as text.
std::string fillTemplate(std::string_view text, const Values& values) {
  std::string filled;
  auto value = values.begin();
  while (!text.empty()) {
    const std::size_t length = value != values.end() ? conversionLength(text) : 0;
    if (length > 0) {
      filled += text[1] == '.' ? fmt::format("{:.{}f}", toNumber(*value), text[2] - '0') : *value;
      ++value;
      text.remove_prefix(length);
    } else {
      filled += text[0];
      text.remove_prefix(text.starts_with("%%") ? 2 : 1);
    }
  }
  return filled;
}

}  // namespace

void EffectRow::fields(Fields& f) {
  ObjectRow::fields(f);
  f("type", type)("sort", sort)("effect1", effect1)("effect2", effect2).nullable("effect3", effect3);
  f("hit_effect", hit_effect);
}

void SkillRow::fields(Fields& f) {
  EffectRow::fields(f);
  f("catalog", catalog)("odds", odds)("odds_up", odds_up)("attack_effect", attack_effect);
  // A move without effect values is told by its `effect1`, so only text counts there.
  f.nullable("effect1", effect1).nullable("attribute", attribute);
  f("effect", effect)("exp", exp)("group", group);
}

void MiceRow::fields(Fields& f) {
  EffectRow::fields(f);
  f("energy", energy)("round", round)("combat_effect", combat_effect);
}

void SkillExpRow::fields(Fields& f) {
  f("exp1", exp1)("exp2", exp2)("exp3", exp3)("exp4", exp4);
}

std::string EffectRow::fillDesc(int level) const {
  const Values values = quotedValues(*this, level);
  return values.empty() ? desc : fillTemplate(desc, values);
}

Amount SkillExpRow::exp(int grade) const {
  const std::array columns{exp1, exp2, exp3, exp4};
  return columns[std::clamp<int>(grade, 1, columns.size()) - 1];
}

int levelForExp(const Table<SkillExpRow>& curve, int grade, Amount total) {
  int reached = 1;
  for (int level = 1; level <= curve.size(); ++level) {
    if (curve[level].exp(grade) <= total) reached = level;
  }
  return reached;
}

}  // namespace tripod
