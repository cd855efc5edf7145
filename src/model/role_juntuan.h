#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "data/units.h"

namespace tripod {

class Fields;

/// The player's legion, as this member sees it.
struct LegionInfo {
  int id = 0;
  std::string guild_name;
  std::string chairman_name;
  std::string notice;
  int level = 0;
  Amount exp = 0;
  /// The member count.
  int number = 0;
  /// The player's own title: 1 leader to 4 recruit.
  int title = 0;

  // Today's incense grade, donations and salary.
  int shangxiang = 0;
  int gold_add = 0;
  int stone_add = 0;
  int daily = 0;

  int boss_id = 0;
  int boss_level = 0;
  /// The boss's health as the server wrote it: records joined by ",", the second field of each the health left. Empty
  /// once the boss is killed.
  std::string boss;
  Seconds boss_stamp = 0;

  Seconds war_stamp = 0;
  int troop_save = 0;
  int is_in = 0;
  int war_get_reward = 0;

  void fields(Fields& f);
};

struct LegionMember {
  Guid playerguid = 0;
  std::string char_name;
  int level = 0;
  double power = 0;
  int hero_id = 0;
  int title = 0;
  /// The contribution left to spend, and all ever earned.
  Amount integral = 0;
  Amount integral_max = 0;

  void fields(Fields& f);
};

/// A row of the legion list.
struct LegionListing {
  int id = 0;
  std::string guild_name;
  int level = 0;
  std::string chairman_name;
  int number = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

/// The reply of "guild.getList".
struct LegionListInfo {
  std::vector<LegionListing> list;
  int apply_id = 0;
  std::optional<std::string> apply_name;
  std::optional<int> last_1;
  std::optional<int> last_2;

  void fields(Fields& f);
};

struct RoleJunTuan {
  /// Absent while the player is in no legion.
  std::optional<LegionInfo> info;
  std::vector<LegionMember> list;
  LegionListInfo guild_list_info;
  /// Whether a legion list has come since the start.
  bool listFetched = false;
  /// Kept as sent; no screen reads it.
  Json guild_war = Json::record();
  /// The legion applied to; 0 for none.
  int apply_id = 0;
  std::string apply_name;
  /// Pending applications to the player's legion.
  int apply_amount = 0;
  /// The legions placed first and second in the last war.
  int last_1 = 0;
  int last_2 = 0;

  /// Anything but a record means no legion.
  void setInfo(const Json& record);
  /// The first member with that id, or null.
  LegionMember* member(Guid guid);
  /// Credits contribution to a member, if listed.
  void addIntegral(Guid guid, Amount amount);
};

}  // namespace tripod
