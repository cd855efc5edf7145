/*
 * Rebuilds a recorded fight as a duel by running its clashes again on a fresh Battlefield, because
 * rows and survivors depend on who still lives at each point. Heroes are written down first, then
 * each clash rotates the armies, lists the fronts and applies its round objects in recorded order.
 * If both sides still stand at the end, the survivors' sums become bands for a TugOfWar, and its
 * winner replaces the recorded result. The `fields` methods bind members to the keys of the
 * record.
 */
#include "combat/duel.h"

#include <algorithm>
#include <cmath>

#include "data/fields.h"
#include "data/tables.h"

namespace tripod::combat {
namespace {

/// The weaker total runs out in this many frames at most.
constexpr double kDrainFrames = 200;
/// The positions of a hero array.
enum Position { kIndex, kName, kHealthAt, kSoldiersAt = 7, kIconAt = 10, kSoldierTypeAt = 11, kArraySize };

// A zero divisor gives 0, so a band without width can't put infinity or NaN into a gauge.
double divide(double dividend, double divisor) {
  return divisor == 0 ? 0 : dividend / divisor;
}

/// The move that the object names, if the table has it.
std::optional<int> moveOf(const RoundObject& object, const Tables& tables) {
  // An id that the table lacks is dropped, and the action then counts as a plain attack.
  if (!object.skill_id || !tables.BasicSkills.find(*object.skill_id)) return std::nullopt;
  return object.skill_id;
}

DuelAction actionOf(const RoundObject& object, const Tables& tables) {
  DuelAction action{.a_index = object.a_index, .magic = moveOf(object, tables)};
  for (const TargetEntry& entry : object.targets()) {
    // A missing `hurt` or `hp` is written as 0, and health below zero is raised to 0: -35 becomes
    // 0.
    action.round.push_back({entry.d_index, entry.hurt.value_or(0), std::max(0.0, entry.hp.value_or(0))});
  }
  return action;
}

// A hero's place in this list is its row, so the order of `living()` matters. Call it before the
// clash's hits are applied, or heroes who fall during the clash are missing from their rows.
std::vector<int> frontOf(const cTeam& team) {
  std::vector<int> indexes;
  for (const BattleHero* hero : team.front().living()) indexes.push_back(hero->data.index);
  return indexes;
}

// Counts the living of the whole team, not only its front army.
Surplus survivorsOf(const cTeam& team) {
  Surplus left;
  for (const BattleArmy& army : team.list) {
    for (const BattleHero* hero : army.living()) {
      left.str += (*hero)[kMight];
      left.intellect += (*hero)[kIntellect];
      left.hp += hero->hp;
    }
  }
  // TugOfWar::lower stacks the three bands under this total, so it has to be exactly their sum:
  // might 300, intellect 200 and health 1500 give 2000.
  left.all = left.str + left.intellect + left.hp;
  return left;
}

}  // namespace

DuelHero DuelHero::read(const Json& array) {
  const auto& items = array.items();
  const auto at = [&](std::size_t position) -> const Json& {
    // Static because the lambda returns a reference, which must outlive the call. Positions beyond
    // a short array read as this default value.
    static const Json kNone;
    return position < items.size() ? items[position] : kNone;
  };
  return {.index = at(kIndex).toInt(),
          .name = at(kName).toText(),
          .hp = at(kHealthAt).toNumber(),
          .soldiers = at(kSoldiersAt).toNumber(),
          .icon = at(kIconAt).toInt(),
          .soldier_id = at(kSoldierTypeAt).toInt()};
}

Json DuelHero::write() const {
  // Positions that a DuelHero doesn't hold (3 to 6, 8 and 9) stay 0, so that the later ones keep
  // their places in the list of 12.
  std::vector<Json> items(kArraySize, Json(0));
  items[kIndex] = index;
  items[kName] = name;
  items[kHealthAt] = hp;
  items[kSoldiersAt] = soldiers;
  items[kIconAt] = icon;
  items[kSoldierTypeAt] = soldier_id;
  return Json::list(std::move(items));
}

void DuelHit::fields(Fields& f) {
  f("d_index", d_index)("hurt", hurt)("hp", hp);
}

void DuelAction::fields(Fields& f) {
  f("a_index", a_index)("magic", magic)("round", round);
}

void DuelEntry::fields(Fields& f) {
  f("a_troops", a_troops)("d_troops", d_troops)("round_arr", round_arr);
}

void Surplus::fields(Fields& f) {
  // The key is `int`, a C++ keyword, hence the member's different name.
  f("all", all)("str", str)("int", intellect)("hp", hp);
}

void DuelSide::fields(Fields& f) {
  f("guidInfo", guidInfo)("square", square);
}

void DuelSides::fields(Fields& f) {
  f("att", att)("def", def);
}

// Parses the arrays anew at each call; changing the returned heroes leaves `square` as it was.
std::vector<DuelHero> DuelRetval::heroes() const {
  std::vector<DuelHero> heroes;
  for (const DuelSide* side : {&baseInfo.att, &baseInfo.def}) {
    for (const Json& array : side->square) heroes.push_back(DuelHero::read(array));
  }
  return heroes;
}

void DuelRetval::fields(Fields& f) {
  f("baseInfo", baseInfo)("combat", combat)("map_id", map_id)("open_map", open_map);
  f("a_surplusValue", a_surplusValue)("d_surplusValue", d_surplusValue)("results", results)("m_stars", m_stars);
  f("add_exp", add_exp)("d_soldier_list", d_soldier_list)("up_level", up_level)("new_map", new_map);
}

void DuelRecord::fields(Fields& f) {
  f("retval", retval)("dialogue", dialogue);
}

// The drain comes from the smaller total and is rounded up. Totals of 5000 and 3210 give 3210 /
// 200 = 16.05, so 17 a frame, and the smaller is spent in frame 189. A smaller total of 0 gives a
// drain of 0, but the empty side still loses in the first frame.
TugOfWar::TugOfWar(const Surplus& attacker, const Surplus& defender)
    : att_(attacker),
      def_(defender),
      att_total_(attacker.all),
      def_total_(defender.all),
      drain_(std::ceil(std::min(attacker.all, defender.all) / kDrainFrames)) {}

// Both sides are lowered even in the frame in which the attacker is spent, so the defender's
// gauges move in that last frame too.
TugOfWar::Winner TugOfWar::step() {
  if (winner_ != Winner::kNone) return winner_;
  if (!lower(att_total_, att_, att_gauges_, drain_)) {
    // `lower` leaves the gauges alone when a side is spent, so the emptying happens here.
    att_gauges_.health = 0;
    winner_ = Winner::kDefender;
  }
  // The defender's health gauge empties only when its side is the one that lost.
  if (!lower(def_total_, def_, def_gauges_, drain_) && winner_ == Winner::kNone) {
    def_gauges_.health = 0;
    winner_ = Winner::kAttacker;
  }
  return winner_;
}

// Gives 0 if a side has already won.
int TugOfWar::runOut() {
  int frames = 0;
  while (winner_ == Winner::kNone) {
    step();
    ++frames;
  }
  return frames;
}

// The bands lie on one another: health at the bottom, intellect above it, might on top. With might
// 300, intellect 200 and health 1500, a total of 1850 is in band 2 with might at 50 per cent, 1600
// is in band 1 with intellect at 50, and 750 is in band 0 with health at 50.
bool TugOfWar::lower(double& total, const Surplus& bands, Gauges& gauges, double drain) {
  total -= drain;
  if (total > bands.intellect + bands.hp) {
    gauges.band = 2;
    gauges.power = divide(total - (bands.intellect + bands.hp), bands.str) * 100;
  } else if (total > bands.hp) {
    // A total exactly on a border belongs to the band beneath, which then shows full: 1700 gives
    // band 1 at 100 per cent.
    gauges.band = 1;
    gauges.power = 0;
    gauges.intellect = divide(total - bands.hp, bands.intellect) * 100;
  } else if (total > 0) {
    gauges.band = 0;
    // Both upper gauges are cleared, since one frame's drain can jump over the whole middle band.
    gauges.power = gauges.intellect = 0;
    gauges.health = divide(total, bands.hp) * 100;
  } else {
    return false;
  }
  return true;
}

DuelRetval duelOf(const Fight& fight, const Tables& tables) {
  const BattleRetval& record = fight.retval;
  DuelRetval duel{.map_id = record.map_id, .results = record.results};
  Battlefield field(record.baseInfo, tables);
  // Must come before the clashes are applied, while `hero.hp` is still the health at the start.
  for (const BattleHero& hero : field.heroes()) {
    DuelSide& side = hero.camp == Camp::kAttacker ? duel.baseInfo.att : duel.baseInfo.def;
    side.square.push_back(DuelHero{hero.data.index, hero.data.name, hero.hp, double(hero.data.soldier_number),
                                   hero.data.icon, hero.data.soldier_id}
                              .write());
  }
  duel.baseInfo.att.guidInfo = record.baseInfo.att.guidInfo;
  duel.baseInfo.def.guidInfo = record.baseInfo.def.guidInfo;

  for (const Clash& clash : record.combat.value_or(std::vector<Clash>())) {
    // An earlier entry means an earlier clash, and armies rotate between clashes. Entries without
    // actions therefore stay until the loop is over: removed sooner, they could make a rotation be
    // skipped.
    if (!duel.combat.empty()) {
      field.team(Camp::kAttacker).rotate();
      field.team(Camp::kDefender).rotate();
    }
    DuelEntry& entry = duel.combat.emplace_back();
    entry.a_troops = frontOf(field.team(Camp::kAttacker));
    entry.d_troops = frontOf(field.team(Camp::kDefender));
    for (const RoundObject& object : clash.round_arr) {
      const bool action = !object.isStratagem() && !object.dialogue && !object.help;
      if (action) field.applyTurnStart(object);
      // Hits of stratagems and other non-actions are applied too, though not written down;
      // otherwise later fronts and survivors would be wrong.
      for (std::size_t i = 0; i < object.targets().size(); ++i) field.applyHit(object, i);
      if (action) {
        field.applyAfterEffects(object);
        entry.round_arr.push_back(actionOf(object, tables));
      }
    }
  }
  // A clash that a stratagem alone decided leaves an entry without actions, which the duel passes over.
  std::erase_if(duel.combat, [](const DuelEntry& entry) { return entry.round_arr.empty(); });

  // If either side has fallen, the recorded result stands and the surplus values stay unset.
  const bool undecided = !field.team(Camp::kAttacker).wipedOut() && !field.team(Camp::kDefender).wipedOut();
  if (undecided) {
    duel.a_surplusValue = survivorsOf(field.team(Camp::kAttacker));
    duel.d_surplusValue = survivorsOf(field.team(Camp::kDefender));
    TugOfWar tug(*duel.a_surplusValue, *duel.d_surplusValue);
    tug.runOut();
    duel.results = tug.winner() == TugOfWar::Winner::kAttacker ? 1 : 0;
  }
  return duel;
}

}  // namespace tripod::combat
