#pragma once

#include "realm/character.h"

namespace tripod::realm {

/// The lords to choose from are the hero types 1 to this.
inline constexpr int kLordCount = 4;

/// A complete role, and its lord alone in the first troop.
void createCharacter(const Character& character, const std::string& name, int lord);

/// What a new player starts with, by default and under `--veteran`.
void giveStartingKit(const Character& character);
void makeVeteran(const Character& character);

/// Ends the guide and counts every first-time hint as seen.
void skipLessons(const Character& character);
/// Counts the campaign's first stages as won with all their stars.
void winStages(const Character& character, int count);

/// The fields of the role that every day starts afresh.
Json dailyRoleFields();

}  // namespace tripod::realm
