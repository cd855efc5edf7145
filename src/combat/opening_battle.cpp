/*
 * Computes a scripted fight and dresses it up as a replay. `armies` sets up two fixed sides, which
 * fight to the end under rules whose every draw is the same, so the same tables give the same
 * fight. Spoken lines and a pause for the player are then inserted into the last clash, and
 * further lines are put before and after the whole fight.
 */
#include "combat/opening_battle.h"

#include <algorithm>

#include "combat/fight.h"
#include "combat/lineup.h"
#include "data/hero_rows.h"
#include "data/tables.h"

namespace tripod::combat {
namespace {

// Hero types.
constexpr int kHuaXiong = 38;
constexpr int kLiRu = 39;
constexpr int kLiuBei = 45;
constexpr int kGuanYu = 46;
constexpr int kZhangFei = 48;
constexpr int kDongZhuo = 84;
constexpr int kDiaoChan = 91;
constexpr int kLuBu = 98;

// Soldier types.
constexpr int kHalberdiers = 2;
constexpr int kHeavyCavalry = 4;
constexpr int kBowmen = 6;

constexpr int kFireStratagem = 16;
constexpr int kLevel = 80;
constexpr int kSkillLevel = 12;
constexpr int kSoldiers = 400;
/// With every draw the same, a chance either always comes up or never.
constexpr int kDraw = 50;
constexpr double kAlways = 100;

// Might and intellect are both half the attack, so 6000 gives 3000 each. Being equal, they make
// `heroEntry` set `fight` to 1 for every champion.
HeroEntry champion(const Tables& tables, int type, int soldiers, double health, double attack) {
  const Stats stats{.hp = health, .att = attack, .def = 1500, .str = attack / 2, .intellect = attack / 2};
  HeroEntry hero = heroEntry(tables, tables.BasicHeros[type], stats, kSkillLevel);
  hero.soldier_id = soldiers;
  hero.soldier_number = kSoldiers;
  return hero;
}

HeroEntry always(int attribute, HeroEntry hero) {
  hero.basic_list.set(attribute, kAlways);
  return hero;
}

/// The hero does not wait for its anger to use its talent.
HeroEntry eager(HeroEntry hero) {
  // The talent is copied into the moves tried by chance, and only the copy gets the odds of 100,
  // which a draw of 50 does not exceed. The original stays in place for full anger. A hero whose
  // innate move is passive has no talent and comes back unchanged.
  if (hero.talent_skill) hero.active_skill_list.emplace_back(*hero.talent_skill).odds = kAlways;
  return hero;
}

BaseInfo armies(const Tables& tables) {
  // The lord's fields go by position: name, power, icon, level. The defender has no power to show.
  BaseInfo sides{.att = {{"十八路诸侯", "88888", kLiuBei, kLevel}},
                 .def = {{"董卓军", std::nullopt, kDongZhuo, kLevel}}};
  // Position in the list is the hero's column. The attacker has one army and the defender two, so
  // the other armies stay empty.
  sides.att.square[0] = {always(kCritical, champion(tables, kGuanYu, kHeavyCavalry, 42000, 6000)),
                         always(kBlock, champion(tables, kZhangFei, kHalberdiers, 76000, 5200)),
                         champion(tables, kLiuBei, kBowmen, 34000, 4200)};
  sides.att.role_skill = {stratagemEntry(tables.BasicMice[kFireStratagem], kSkillLevel)};
  sides.def.square[0] = {champion(tables, kHuaXiong, kHalberdiers, 8000, 6200),
                         eager(champion(tables, kLiRu, kBowmen, 7000, 4400))};
  sides.def.square[1] = {eager(champion(tables, kLuBu, kHeavyCavalry, 45000, 6400)),
                         champion(tables, kDiaoChan, kBowmen, 16000, 3000)};
  return sides;
}

DialogueLine line(const Tables& tables, int speaker, Camp camp, std::string text) {
  const HeroRow& hero = tables.BasicHeros[speaker];
  return {.name = hero.name, .icon = hero.icon, .text = std::move(text), .fly = camp == Camp::kAttacker};
}

/// Holds the replay before the clash's first stratagem until the player taps its button.
void askForStratagem(const Tables& tables, std::vector<RoundObject>& objects) {
  // A clash without a stratagem has nothing to wait for and stays as it is.
  const auto cast = std::ranges::find_if(objects, &RoundObject::isStratagem);
  if (cast == objects.end()) return;
  const DialogueLine plea = line(tables, kLiuBei, Camp::kAttacker, "吕布果然骁勇，不可力敌，当用火攻破之！");
  const HelpSpot firstButton{.x = 384, .y = 88, .tips_y = 400, .text = "主公，能量已足，快点击这里施放秘策！"};
  // Both markers go in front of the cast, the plea before the pointer to the button. The insertion
  // can move the vector's contents, so `cast` must not be used after it.
  objects.insert(cast, {{.dialogue = {{plea}}}, {.help = HelpMarker{.spot = firstButton}}});
}

}  // namespace

BattleRecord openingBattle(const Tables& tables) {
  const Rules rules{.combat_crit_hurt = 1.5, .combat_block_hurt = 0.5, .draw = [] { return kDraw; }};
  BattleRetval fight = fightToTheEnd(armies(tables), tables, rules).retval;
  fight.map_name = "1";

  // The last clash gets the lines, so the fight must have produced at least one. This is a
  // reference into `fight`, and the edits through it have to be finished before `fight` is moved
  // into the result.
  auto& duel = fight.combat->back().round_arr;
  askForStratagem(tables, duel);
  duel.insert(duel.begin(), {.dialogue = {{line(tables, kLuBu, Camp::kDefender, "吕奉先在此！尔等鼠辈，一起上吧！"),
                                           line(tables, kZhangFei, Camp::kAttacker, "三姓家奴休走，燕人张飞在此！")}}});
  return {std::move(fight),
          {.before = {line(tables, kHuaXiong, Camp::kDefender, "十八路诸侯不过如此，还有谁敢来送死？"),
                      line(tables, kGuanYu, Camp::kAttacker, "酒且斟下，某去便来。")},
           .after = {line(tables, kLuBu, Camp::kDefender, "好个刘关张！今日且退，来日再决高下！"),
                     line(tables, kLiuBei, Camp::kAttacker, "吕布已败，诸军随我夺关！")}}};
}

}  // namespace tripod::combat
