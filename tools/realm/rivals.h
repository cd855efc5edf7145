#pragma once

#include "realm/character.h"

namespace tripod::realm {

/// The computer rivals have the guids 1 to this, from the weakest to the strongest.
inline constexpr int kRivalCount = 12;

/// Rivals are made when they are first asked for, and are the same in every realm.
void createRival(const Character& rival);
std::string rivalName(Guid guid);
/// Where a rival stands when the arena first counts it.
int rivalPlace(Guid guid);
bool isRivalName(const std::string& name);

}  // namespace tripod::realm
