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

/// Beyond the rivals, a crowd of computer characters fills the lists of other players: legions, rankings, holders,
/// the chat. Their guids run from this on; like the rivals they are made when first asked for.
inline constexpr Guid kFirstCrowdGuid = 101;
inline constexpr int kCrowdCount = 120;
bool isCrowdGuid(Guid guid);
void createCrowdMember(const Character& member);
/// Whether a rival or a member of the crowd bears the name.
bool isComputerName(const std::string& name);

}  // namespace tripod::realm
