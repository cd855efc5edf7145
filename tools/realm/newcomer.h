#pragma once

#include "realm/character.h"

namespace tripod::realm {

/// The lords to choose from are the hero types 1 to this.
inline constexpr int kLordCount = 4;
/// `role.help_nav_step` once the guide is over.
inline constexpr int kGuideFinished = 127;

/// A complete role, and its lord alone in the first troop.
void createCharacter(const Character& character, const std::string& name, int lord);

/// What a new player starts with, by default and under `--veteran`.
void giveStartingKit(const Character& character);
void makeVeteran(const Character& character);

/// The fields of the role that every day starts afresh.
Json dailyRoleFields();

}  // namespace tripod::realm
