/*
 * Gives access to stats and bonuses by index, and turns the attribute texts of the data tables
 * into values and back. Indexes count from 1 while the arrays count from 0, so each access
 * subtracts 1. `Stats` and `Bonuses` differ on a bad index: the first throws through `at`, the
 * second ignores it.
 */
#include "data/attribute.h"

#include "base/numbers.h"
#include "base/text.h"
#include "data/fields.h"
#include "data/number_list.h"

namespace tripod {
namespace {

// Must keep the order of `Stat`, whose value less 1 picks the member.
constexpr std::array kStatMembers{&Stats::hp, &Stats::att, &Stats::def, &Stats::str, &Stats::intellect};

// The position is the attribute index less 1, so a name may not be moved or inserted in between.
constexpr std::array<const char*, kAttributeCount> kAttributeNames{
    "血量",         "攻击",         "防御",         "武力",         "智力",         "基础血量增加", "基础攻击增加",
    "基础防御增加", "基础武力增加", "基础智力增加", "增加武技伤害", "增加谋技伤害", "减少武技伤害", "减少谋技伤害",
    "增加步兵伤害", "减免步兵伤害", "增加骑兵伤害", "减免骑兵伤害", "增加弓兵伤害", "减免弓兵伤害", "增加躲闪",
    "增加暴击",     "增加格挡",     "增加吸血",     "增加反伤"};

bool isAttribute(int index) {
  return index >= 1 && index <= kAttributeCount;
}

}  // namespace

double& Stats::operator[](Stat stat) {
  return this->*kStatMembers.at(static_cast<int>(stat) - 1);
}

double Stats::operator[](Stat stat) const {
  return this->*kStatMembers.at(static_cast<int>(stat) - 1);
}

void Stats::columns(Fields& f, const std::string& suffix) {
  // `intellect` alone has a column named differently, "int", which is a C++ keyword.
  f("hp" + suffix, hp)("att" + suffix, att)("def" + suffix, def)("str" + suffix, str)("int" + suffix, intellect);
}

std::string attributeName(int index) {
  return isAttribute(index) ? kAttributeNames[index - 1] : "";
}

double Bonuses::operator[](int index) const {
  return isAttribute(index) ? values_[index - 1] : 0;
}

void Bonuses::set(int index, double value) {
  if (isAttribute(index)) values_[index - 1] = value;
}

void Bonuses::fields(Fields& f) {
  // The order of the array is the order on the wire, as elements carry no names.
  for (double& value : values_) f.element(value);
}

void Bonuses::add(int index, double value) {
  if (isAttribute(index)) values_[index - 1] += value;
}

AttributeSpecs AttributeSpecs::parse(std::string_view text) {
  AttributeSpecs specs;
  for (const std::string& piece : split(text, ",")) {
    const Table<double> numbers = parseNumbers(piece);
    // Pieces without numbers are skipped. "2 10 3,7 5 1" gives two specs; the first is attack with
    // 10 and 3 more per level, so 22 at level 4.
    if (!numbers.empty()) specs.push_back({clampToInt(numbers[1]), numbers[2], numbers[3]});
  }
  return specs;
}

std::string AttributeSpecs::text() const {
  std::vector<std::string> pieces;
  for (const AttributeSpec& spec : *this) {
    pieces.push_back(joinNumbers({static_cast<double>(spec.index), spec.base, spec.per_level}));
  }
  return join(pieces, ",");
}

TalentSpec TalentSpec::parse(std::string_view text) {
  const Table<double> numbers = parseNumbers(text);
  return {clampToInt(numbers[1]), numbers[2]};
}

std::string TalentSpec::text() const {
  return joinNumbers({static_cast<double>(index), value});
}

Effect Effect::parse(std::string_view text) {
  const Table<double> numbers = parseNumbers(text);
  // The text is kept as it came, because `empty` goes by it: "0" is an effect of value 0, while ""
  // is none.
  return {numbers[1], numbers[2], std::string(text)};
}

}  // namespace tripod
