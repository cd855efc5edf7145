/*
 * Writes a hero's figures into labels and a bar, and picks the colour that tells an active fate
 * bond from an idle one.
 */
#include "common/display/hero_figures.h"

#include "base/numbers.h"
#include "common/display/progress.h"
#include "common/display/requirement_label.h"
#include "engine/widgets/widget.h"
#include "model/hero.h"

namespace tripod {

void showStats(const Widget& panel, const Stats& stats) {
  panel.setText("lbl_hp", numberToText(stats.hp));
  panel.setText("lbl_attack", numberToText(stats.att));
  panel.setText("lbl_def", numberToText(stats.def));
  panel.setText("lbl_power", numberToText(stats.str));
  panel.setText("lbl_int", numberToText(stats.intellect));
}

void showHeroExp(const Widget& holder, std::string_view bar, const cHero& hero, const Tables& tables) {
  // The needed amount comes from the row of the hero's present level, so a change of level moves
  // the bar even at equal experience.
  showProgress(holder, bar, hero.data.exp, tables.BasicExp[hero.level()].hero_exp);
}

Color bondColor(bool active) {
  return active ? kMetColor : kBlack;
}

}  // namespace tripod
