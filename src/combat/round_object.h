#pragma once

#include <optional>
#include <span>
#include <vector>

#include "combat/side.h"
#include "data/map_rows.h"

namespace tripod::combat {

/// The `a_index` of a stratagem, which no hero casts.
constexpr int kStratagemActor = -1;

/// What an action or a stratagem does to one hero.
struct TargetEntry {
  int d_index = 0;
  std::optional<double> hurt;
  std::optional<double> add_hp;
  /// The health and the anger that the target is left with.
  std::optional<double> hp;
  std::optional<double> anger;
  // Each is there when it happened.
  std::optional<int> crit;
  std::optional<int> miss;
  std::optional<int> block;
  // Each is there when the hit leaves that status: damage over time, stun, silence, healing over time.
  std::optional<int> dotRound;
  std::optional<double> dotHurt;
  std::optional<int> controlRound;
  std::optional<int> chenmoRound;
  std::optional<int> continueh_hp_round;
  std::optional<double> continueh_hp;

  void fields(Fields& f);
};

/// A target's attributes after a skill has changed one of them.
struct ShownAttributes {
  int index = 0;
  Attributes attribute_list;

  void fields(Fields& f);
};

/// A spot on the screen with a line of advice.
struct HelpSpot {
  double x = 0;
  double y = 0;
  double tips_y = 0;
  std::optional<double> rotate;
  std::string text;
  std::optional<std::string> sound;

  void fields(Fields& f);
};

/// What the guide shows in the middle of a replay: a finger that points at each of `data` in turn, or a hole at
/// `spot`.
struct HelpMarker {
  std::string type;
  HelpSpot spot;
  std::vector<HelpSpot> data;

  bool isFinger() const { return type == "finger"; }
  void fields(Fields& f);
};

/// One hero's turn or one stratagem; in a replay also a marker, of which nothing else is played.
struct RoundObject {
  /// The actor's `index`, or `kStratagemActor`.
  int a_index = 0;
  int combat_round = 0;
  /// Who casts a stratagem.
  std::optional<Camp> camp;
  /// None for a plain attack.
  std::optional<int> skill_id;
  /// None when the hero does not get to act.
  std::optional<std::vector<TargetEntry>> round;
  /// Parallel to `round`.
  std::vector<std::optional<ShownAttributes>> show_list;
  /// The acting side's energy afterwards.
  std::optional<int> power_v;
  /// The animations of a stratagem as a record names them, for one that the tables lack.
  std::optional<std::string> combat_effect;
  std::optional<std::string> hit_effect;

  // The actor as its turn starts: its anger, its ticks and the turns that its statuses have left.
  std::optional<double> anger;
  std::optional<double> continueh_hp;
  std::optional<double> dotHurt;
  std::optional<int> dotRound;
  std::optional<int> controlRound;
  std::optional<int> chenmoRound;

  // The actor after its hits: lifesteal and reflected damage.
  std::optional<double> add_hp;
  std::optional<double> dec_hp;

  // The markers.
  std::optional<std::vector<DialogueLine>> dialogue;
  std::optional<HelpMarker> help;

  bool isStratagem() const { return a_index == kStratagemActor; }
  std::span<const TargetEntry> targets() const { return round ? *round : std::span<const TargetEntry>(); }
  void fields(Fields& f);
};

}  // namespace tripod::combat
