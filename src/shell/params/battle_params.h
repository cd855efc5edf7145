#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "combat/battle_record.h"
#include "shell/params/camp_params.h"
#include "shell/window_names.h"

namespace tripod {

/// The two players of a stored fight that is watched again.
struct BattleLook {
  std::string a_name;
  int a_level = 0;
  int a_hero_id = 0;
  std::string d_name;
  int d_level = 0;
  int d_hero_id = 0;
  /// 1 when the attacker won.
  int type = 0;
};

/// Opens the battle screen.
///
/// The way back opens `parent`: "arena" with nothing, "juntuan" with `PageParams{index}`, "movie" with `MovieParams{4}`
/// and any other with `BackParams`, or with nothing when the outcome carries `open_map`.
struct BattleParams {
  std::string parent = kCampaignWindow;
  /// `readRecord<combat::BattleRecord>(json)`, with `retval->items_list` copied from the reply's gains. The opening
  /// movie's is `combat::openingBattle(tables())` of "combat/opening_battle.h".
  combat::BattleRecord result;
  /// Ends with the review panel in place of the result panel.
  std::optional<BattleLook> look;
  /// The legion window's page to return to, counted from 0 as `PageParams` counts.
  int index = 0;
  /// What the camp's task has paid; see `CampRewardDue`.
  std::optional<CampReward> camp_data;
};

/// A signal: a battle whose `camp_data` has `b_update` has returned to its caller. The camp's reward popup `camp_get`
/// connects to it and shows the data.
struct CampRewardDue {
  CampReward camp_data;
};

}  // namespace tripod
