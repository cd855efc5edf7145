#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tripod {

class Fields;

/// The five stats; their values are also their attribute indexes.
enum class Stat { kHp = 1, kAtt, kDef, kStr, kInt };
inline constexpr int kStatCount = 5;
inline constexpr std::array<Stat, kStatCount> kStats{Stat::kHp, Stat::kAtt, Stat::kDef, Stat::kStr, Stat::kInt};

/// One number for each stat.
struct Stats {
  double hp = 0;
  double att = 0;
  double def = 0;
  double str = 0;
  double intellect = 0;

  double& operator[](Stat stat);
  double operator[](Stat stat) const;
  double sum() const { return hp + att + def + str + intellect; }
  bool operator==(const Stats&) const = default;
  /// Names the columns "hp", "att", "def", "str" and "int", each followed by the suffix.
  void columns(Fields& f, const std::string& suffix = "");
};

/// Attribute indexes 1 to 5 are the flat stats, 6 to 10 the same in per cent, 11 to 25 act in battle.
inline constexpr int kAttributeCount = 25;
constexpr bool isPercentAttribute(int index) {
  return index > kStatCount;
}

/// The name of an attribute index; "" for one that does not exist.
std::string attributeName(int index);

/// A sum for each attribute index. Other indexes read as 0 and take nothing.
class Bonuses {
 public:
  double operator[](int index) const;
  void add(int index, double value);
  void set(int index, double value);
  double flat(Stat stat) const { return (*this)[static_cast<int>(stat)]; }
  double percent(Stat stat) const { return (*this)[static_cast<int>(stat) + kStatCount]; }
  bool operator==(const Bonuses&) const = default;
  /// Travels as a list of 25 numbers.
  void fields(Fields& f);

 private:
  std::array<double, kAttributeCount> values_{};
};

/// An attribute that grows with its object's level.
struct AttributeSpec {
  int index = 0;
  double base = 0;
  double per_level = 0;

  double at(int level) const { return base + per_level * level; }
};

/// "index base increase", joined by ",".
struct AttributeSpecs : std::vector<AttributeSpec> {
  static AttributeSpecs parse(std::string_view text);
  std::string text() const;
};

/// "index value": a fixed value added to one attribute.
struct TalentSpec {
  int index = 0;
  double value = 0;

  static TalentSpec parse(std::string_view text);
  std::string text() const;
};

/// An effect value of a move or stratagem: "base increase", a plain number (which is its `base`), or "" for none.
struct Effect {
  double base = 0;
  double per_level = 0;
  std::string written;

  double at(int level) const { return base + per_level * level; }
  bool empty() const { return written.empty(); }
  static Effect parse(std::string_view text);
  const std::string& text() const { return written; }
};

}  // namespace tripod
