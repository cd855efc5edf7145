#pragma once

#include <string>

namespace tripod {

class Player;

/// Whether the player has yet to sign in today. A missed day ends the run: `role.sign_in_day` becomes 0.
bool checkSignIn(Player& player);

bool hasDailyQuestToClaim(const Player& player);
bool hasMainQuestToClaim(const Player& player);

/// The lord's way through the present level.
double experiencePercent(const Player& player);

/// The role in the form in which distribution channels are told of it.
std::string roleReport(const Player& player);
bool wantsRoleReport(std::string_view channel);

}  // namespace tripod
