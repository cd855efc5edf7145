#pragma once

#include <string>

namespace tripod {

class Player;
struct RewardRow;

/// The reward catalogues that the home screen hands out.
inline constexpr int kOpeningGifts = 1;
inline constexpr int kOnlineGifts = 2;

/// Whether the player has yet to sign in today. A missed day ends the run: `role.sign_in_day` becomes 0.
bool checkSignIn(Player& player);

/// The catalogue's first unclaimed row, or null.
const RewardRow* nextGift(const Player& player, int catalog);
/// The opening gift that can be claimed now, or null. While the realm is new there is one before noon and one after.
const RewardRow* openingGiftNow(const Player& player);

bool hasDailyQuestToClaim(const Player& player);
bool hasMainQuestToClaim(const Player& player);

/// The lord's way through the present level.
double experiencePercent(const Player& player);

/// The role in the form in which distribution channels are told of it.
std::string roleReport(const Player& player);
bool wantsRoleReport(std::string_view channel);

}  // namespace tripod
