#pragma once

#include <string>

#include "data/units.h"

namespace tripod {

class Client;
class Widget;
class Tables;

/// A hero's portrait in the frame of its grade, found by picture number; a number that no hero has shows the
/// default portrait.
void showHeadByIcon(Widget& frame, const Tables& tables, int icon);
/// The same by hero type; a type without a row shows the default portrait.
void showHeadByHero(Widget& frame, const Tables& tables, int heroType);

/// Another player as the ranking, legion and robbing lists show one.
struct PlayerSummary {
  Guid guid = 0;
  std::string name;
  int level = 0;
  double power = 0;
  /// The hero type whose portrait stands for the player.
  int heroType = 0;
};

/// Where a row keeps the parts of a player; a part that the row lacks is left out.
struct PlayerRowParts {
  std::string_view head = "pnl_head";
  std::string_view name = "lbl_name";
  std::string_view level = "lbl_level";
  std::string_view power = "lbl_power";
};

/// Fills the row: portrait, name, "Lv.", power. A touch on the portrait shows the player's lineup.
void showPlayerRow(Widget& row, Client& client, const PlayerSummary& player, const PlayerRowParts& parts = {});

}  // namespace tripod
