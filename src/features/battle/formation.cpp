/*
 * Puts both sides' armies on the screen and keeps the figures of the heroes who fight in front.
 * Each army has a panel of its own, found by the army's `pos`, while its place in the team's list
 * decides where that panel stands. display() discards what was shown and builds it anew: figures
 * for the front armies, small icons for the two behind. rotate() changes the teams first, then
 * rebuilds, then slides the panels to their new places.
 */
#include "features/battle/formation.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/actions.h"
#include "engine/widgets.h"
#include "features/battle/record_pictures.h"

namespace tripod {
namespace {

using combat::BattleHero;
using combat::Camp;
using combat::cTeam;

constexpr int kFront = 0;
constexpr int kBack = 2;
// Resting panels get 3, 2 and 1 from front to back, so 4 lifts an acting front above the rest.
constexpr int kFrontZ = 3;
constexpr int kActingZ = 4;
constexpr double kRotationSeconds = 0.5;
constexpr double kRotationEase = 0.3;

/// Where a side stands.
struct Ground {
  const char* panelPrefix;
  /// Of the front, middle and back panels.
  double heights[combat::kArmies];
  double figureY;
  double figurePitch;
  double figureScale;
  Vec2 firstIcon;
  double iconPitch;
  double iconScale;
};
// The top side is drawn smaller, and its pitches shrink with it: 160 * 0.9 is 144 and 84 * 0.75 is
// 63. Its icon pitch is negative because its icons run from right to left.
constexpr Ground kBottom{"pnl_army_bottom_", {492, 268, 187}, -165, 160, 1, {100, -37}, 84, 1};
constexpr Ground kTop{"pnl_army_top_", {580, 759, 839}, 0, 144, 0.9, {483, -27.75}, -63, 0.75};

const Ground& groundOf(const cTeam& team) {
  return team.camp == Camp::kAttacker ? kBottom : kTop;
}

}  // namespace

Formation::Formation(Widget& screen, combat::Battlefield& field, int soldierRatio)
    : screen_(share(screen)), field_(field), soldier_ratio_(soldierRatio) {
  // The armies may stand in another order than the layout's.
  for (const Camp camp : {Camp::kAttacker, Camp::kDefender}) {
    const cTeam& team = field_.team(camp);
    for (int place = kFront; place <= kBack; ++place) {
      Widget& army = panel(team, place);
      army.setZ(kFrontZ - place);
      army.setPosition({0, groundOf(team).heights[place]});
    }
  }
  display();
}

Formation::~Formation() {
  // The holders hang on a screen that this object does not own alone, so they are taken off it
  // here.
  clear();
}

// The pointer holds only until the next clear(), which rotate() reaches whenever an army moves;
// look the figure up again after that. Reserves have no figure and give null.
HeroFigure* Formation::figure(int index) {
  const auto found = figures_.find(index);
  return found == figures_.end() ? nullptr : &found->second;
}

void Formation::raise(Camp camp) const {
  panel(field_.team(camp), kFront).setZ(kActingZ);
  panel(field_.team(opponent(camp)), kFront).setZ(kFrontZ);
}

void Formation::rotate(std::function<void()> done) {
  cTeam& attacker = field_.team(Camp::kAttacker);
  cTeam& defender = field_.team(Camp::kDefender);
  const bool attackerMoves = attacker.rotate();
  // defender.rotate() stands first so that it runs even when the attacker has moved; the other way
  // round, `||` would skip it.
  const bool moves = defender.rotate() || attackerMoves;
  const double seconds = moves ? kRotationSeconds : 0;
  if (moves) display();
  slidePanels(attacker, seconds);
  slidePanels(defender, seconds);
  // `done` is run by an action even when nothing moves, then with a delay of 0, so callers have
  // one path for both cases.
  screen_->runAction(act::sequence({act::delay(seconds), act::call(std::move(done))}));
}

void Formation::display() {
  clear();
  for (const Camp camp : {Camp::kAttacker, Camp::kDefender}) {
    displayFront(field_.team(camp));
    for (int place = kFront + 1; place <= kBack; ++place) displayReserve(field_.team(camp), place);
  }
}

void Formation::displayFront(const cTeam& team) {
  const Ground& ground = groundOf(team);
  // Centres the row by the army's count. With a count of 3 at a pitch of 160, the first figure
  // stands 160 left of the middle, the next on it and the third 160 right.
  double x = (kDesignSize.width - (team.front().count - 1) * ground.figurePitch) / 2;
  for (const BattleHero* hero : team.front().living()) {
    Widget& holder = addHolder(panel(team, kFront), *hero, "pnl_hero_1");
    holder.setPosition(x, ground.figureY);
    holder.setScale(ground.figureScale);
    // Both sides share this map, so a hero's index must be unique in the whole fight: try_emplace
    // leaves an existing entry as it is.
    figures_.try_emplace(hero->data.index, *hero, holder, screen_->find("pnl_templates/pnl_head").clone(),
                         static_cast<double>(hero->role_level) * soldier_ratio_);
    x += ground.figurePitch;
  }
}

void Formation::displayReserve(const cTeam& team, int place) {
  const Ground& ground = groundOf(team);
  auto heroes = team.list[place].living();
  // Top icons run leftwards from x 483 to 420 and 357. Reversing the list makes the defender's
  // back row read in list order from left to right.
  if (team.camp == Camp::kDefender && place == kBack) std::ranges::reverse(heroes);
  Vec2 at = ground.firstIcon;
  for (const BattleHero* hero : heroes) {
    Widget& holder = addHolder(panel(team, place), *hero, "pnl_hero_2");
    holder.setPosition(at);
    holder.setScale(ground.iconScale);
    holder.setImage(framePicture(hero->data.grade));
    showRecordIcon(holder.find("img_head"), smallPicture(hero->data.icon));
    at.x += ground.iconPitch;
  }
}

Widget& Formation::addHolder(Widget& panel, const BattleHero& hero, std::string_view holderTemplate) {
  // The clone is kept in `holders_` as well as in the panel, so that clear() can find it again.
  Widget& holder =
      panel.addChild(holders_.emplace_back(screen_->find("pnl_templates").find(holderTemplate).clone()), 1);
  holder.setName(fmt::format("hero_{}", hero.data.index));
  return holder;
}

void Formation::slidePanels(const cTeam& team, double seconds) const {
  for (int place = kFront; place <= kBack; ++place) {
    Widget& army = panel(team, place);
    // Takes effect at once, before the slide, and also undoes what raise() has set.
    army.setZ(kFrontZ - place);
    army.runAction(act::easeOut(act::moveTo(seconds, {0, groundOf(team).heights[place]}), kRotationEase));
  }
}

Widget& Formation::panel(const cTeam& team, int place) const {
  // An attacking army with `pos` 2 uses pnl_army_bottom_2 wherever it stands, so its panel goes
  // with it when the armies rotate.
  return screen_->find(groundOf(team).panelPrefix + std::to_string(team.list[place].pos));
}

void Formation::clear() {
  for (const auto& holder : holders_) holder->removeFromParent();
  // Figures go before the holders, since each was built on a reference to its holder.
  figures_.clear();
  holders_.clear();
}

}  // namespace tripod
