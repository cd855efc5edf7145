#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "combat/battle_record.h"
#include "combat/battlefield.h"
#include "combat/fight.h"

// The older replay-only battle, in which heroes meet in rows of two, and its final tug of war.
namespace tripod::combat {

/// A duel hero as the record sends it, a list read by position.
struct DuelHero {
  /// Its number in the whole fight: the attacker's heroes first.
  int index = 0;
  std::string name;
  /// At the start, which is also its full health.
  double hp = 0;
  double soldiers = 0;
  int icon = 0;
  /// 0 for none.
  int soldier_id = 0;

  static DuelHero read(const Json& array);
  Json write() const;
};

struct DuelHit {
  int d_index = 0;
  double hurt = 0;
  /// The target's health afterwards; below 0 counts as 0.
  double hp = 0;

  void fields(Fields& f);
};

/// One hero attacks: plainly, or with the move `magic`.
struct DuelAction {
  int a_index = 0;
  std::optional<int> magic;
  std::vector<DuelHit> round;

  void fields(Fields& f);
};

/// Puts heroes of each side into the rows, the i-th of each in row i, and lets them act.
struct DuelEntry {
  std::vector<int> a_troops;
  std::vector<int> d_troops;
  std::vector<DuelAction> round_arr;

  void fields(Fields& f);
};

/// What a side has left when the rounds have run out: a total, and the widths of its three bands.
struct Surplus {
  double all = 0;
  double str = 0;
  double intellect = 0;
  double hp = 0;

  void fields(Fields& f);
};

struct DuelSide {
  GuidInfo guidInfo;
  /// Hero arrays; see `DuelHero`.
  std::vector<Json> square;

  void fields(Fields& f);
};

struct DuelSides {
  DuelSide att;
  DuelSide def;

  void fields(Fields& f);
};

struct DuelRetval {
  DuelSides baseInfo;
  std::vector<DuelEntry> combat;
  std::optional<int> map_id;
  std::optional<int> open_map;
  std::optional<Surplus> a_surplusValue;
  std::optional<Surplus> d_surplusValue;
  std::optional<int> results;
  DisplayItems items_list;
  std::optional<int> m_stars;
  std::optional<Amount> add_exp;
  std::vector<SoldierLoss> d_soldier_list;
  std::optional<int> up_level;
  std::optional<int> new_map;

  bool won() const { return results.value_or(0) != 0; }
  /// Both sides' heroes, the attacker's first.
  std::vector<DuelHero> heroes() const;
  void fields(Fields& f);
};

struct DuelRecord {
  std::optional<DuelRetval> retval;
  Dialogue dialogue;

  void fields(Fields& f);
};

/// The gauges of one side: the band that its total is in (2 top, 1 middle, 0 bottom) and each band's fill in per
/// cent. A band below the total is left as it was.
struct Gauges {
  int band = 2;
  double power = 100;
  double intellect = 100;
  double health = 100;
};

/// Two totals drain at one pace, a frame at a time, until one of them is spent. The attacker drains first, so when
/// both are spent in one frame the defender wins.
class TugOfWar {
 public:
  enum class Winner { kNone, kAttacker, kDefender };

  TugOfWar(const Surplus& attacker, const Surplus& defender);

  /// One frame. Nothing once a side has won.
  Winner step();
  Winner winner() const { return winner_; }
  const Gauges& gauges(Camp camp) const { return camp == Camp::kAttacker ? att_gauges_ : def_gauges_; }
  double drain() const { return drain_; }
  /// Runs to the end and tells the frames that it took.
  int runOut();

 private:
  /// False once the side is spent.
  static bool lower(double& total, const Surplus& bands, Gauges& gauges, double drain);

  Surplus att_;
  Surplus def_;
  double att_total_;
  double def_total_;
  double drain_;
  Gauges att_gauges_;
  Gauges def_gauges_;
  Winner winner_ = Winner::kNone;
};

/// A fought fight as the duel replays it, without its stratagems. When neither side has fallen by the round limit,
/// the survivors' might, intellect and health go to the tug of war, whose winner takes the fight.
DuelRetval duelOf(const Fight& fight, const Tables& tables);

}  // namespace tripod::combat
