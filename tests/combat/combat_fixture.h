#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "combat/stepper.h"
#include "data/tables.h"

namespace tripod::combat {

/// A hero with these attributes; the others are 0.
inline HeroEntry heroWith(std::initializer_list<std::pair<int, double>> attributes) {
  HeroEntry hero;
  for (const auto& [index, value] : attributes) hero.basic_list.set(index, value);
  return hero;
}

inline HeroEntry striker() {
  return heroWith({{kHealth, 1000}, {kAttack, 300}, {kDefence, 100}, {kMight, 200}, {kIntellect, 100}});
}

inline HeroEntry guard() {
  return heroWith({{kHealth, 2000}, {kAttack, 100}, {kDefence, 200}, {kMight, 50}, {kIntellect, 300}});
}

/// A skill of level 2 against one target.
inline SkillEntry skillOf(int type, const char* effect1, const char* effect2, const char* effect3 = "") {
  return {.id = 7,
          .type = type,
          .level = 2,
          .sort = SkillTarget::kSingle,
          .effect1 = Effect::parse(effect1),
          .effect2 = Effect::parse(effect2),
          .effect3 = Effect::parse(effect3)};
}

/// A striker against a guard, unless a test changes `sides` before `start`. Soldier types 1 to 3 are the three kinds,
/// and stratagem 7 cools down for two rounds.
class CombatTest : public testing::Test {
 protected:
  CombatTest() {
    for (const Arm kind : {Arm::kInfantry, Arm::kCavalry, Arm::kArchers}) {
      tables.BasicSoldier.rows.emplace_back().type = kind;
    }
    tables.BasicMice.rows.resize(7);
    tables.BasicMice.rows.back().round = 2;
    sides.att.square[0] = {striker()};
    sides.def.square[0] = {guard()};
  }

  void start() {
    numberHeroes(sides);
    field.emplace(sides, tables);
    stepper.emplace(*field, rules);
  }

  BattleHero& hero(int index) { return *field->hero(index); }

  Tables tables;
  BaseInfo sides;
  /// The next draws; 99 once they have run out.
  std::deque<int> draws;
  Rules rules{1.5, 0.5, [this] {
                if (draws.empty()) return 99;
                const int draw = draws.front();
                draws.pop_front();
                return draw;
              }};
  std::optional<Battlefield> field;
  std::optional<CurrentStepper> stepper;
};

}  // namespace tripod::combat
