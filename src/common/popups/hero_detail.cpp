/*
 * Fills the popup with one hero's description, stats, bonds and innate move, then decides on the
 * growth buttons. A nonzero instance id marks an owned hero: he gets fostering, and inheritance
 * too unless he is the lord. The tap handlers hold the shared pointer, so the hero stays alive for
 * the popup or screen that they open.
 */
#include "common/popups/hero_detail.h"

#include <fmt/core.h>

#include "common/display/hero_figures.h"
#include "common/display/info_card.h"
#include "common/popups/zhaoshi_info.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/role_troops.h"
#include "model/skill.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"

namespace tripod {

void ccHeroDetail::show(const std::shared_ptr<cHero>& hero, const std::string& parent) {
  if (!hero || !open()) return;
  const HeroRow& type = hero->info();
  ui().setText("lbl_name", hero->name());
  ui().setText("lbl_desc", type.desc);
  ui().setImage("img_head", largePicture(type.icon));
  ui().setImage("img_quality", qualityPicture(type.grade));
  ui().setVisible("img_quality", type.grade > 0);
  showFigures(*hero);
  showBonds(*hero);

  const SkillRow& move = tables().BasicSkills[type.skill];
  showIcon(find("ImageView_264"), move);
  ui().setText("lbl_skill_name", move.name);
  ui().onTap("ImageView_264", [this, hero, parent] { get<ccZhaoShiInfo>().show({.skill = hero, .parent = parent}); });

  const bool owned = hero->id() != 0;
  offerGrowth("btn_inherit", owned && !hero->isLord(), kHeroInheritWindow, {parent, hero});
  offerGrowth("btn_foster", owned, kHeroFosterWindow, {parent, hero});
}

void ccHeroDetail::showFigures(const cHero& hero) {
  Stats stats;
  for (const Stat stat : kStats) stats[stat] = static_cast<double>(hero.getStat(stat));
  showStats(ui(), stats);
  ui().setText("lbl_level", levelText(hero.level()));
  showHeroExp(ui(), "bar_exp_0", hero, tables());
}

void ccHeroDetail::showBonds(const cHero& hero) {
  const auto troop = player().troops.ledBy(hero.id());
  // The troop that the hero leads tells which bonds are active; for a hero who leads none, all of
  // them show as inactive.
  std::vector<bool> active = troop ? troop->getRelation() : std::vector<bool>();
  // Pads with false, so that `active[i]` exists for each slot even when there is no troop or it
  // reports fewer bonds.
  active.resize(kRelationSlots);
  for (int i = 0; i < kRelationSlots; ++i) {
    const Relation& bond = hero.info().relations[i];
    Widget& line = find(fmt::format("lbl_talnet{}", i + 1));
    line.setVisible(bond.exists());
    line.setText(bond.name + ":" + bond.desc);
    line.setTextColor(bondColor(active[i]));
    line.setImage("img_bond", active[i] ? "lineup_bond_on.png" : "lineup_bond_off.png");
  }
}

void ccHeroDetail::offerGrowth(const char* button, bool offered, const char* window, const HeroParams& params) {
  ui().setVisible(button, offered);
  ui().setEnabled(button, offered);
  ui().onTap(button, [this, window, params] {
    hide();
    // The lineup is kept for the return, while any other window is removed as the growth screen
    // takes its place.
    windows().replaceWindow(window, params, params.parent == kLineupWindow ? Leave::kKeep : Leave::kRemove);
  });
}

}  // namespace tripod
