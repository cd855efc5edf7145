/*
 * Writes the figures of heroes and troops into widgets that the caller supplies, and keeps no
 * state of its own.
 */
#include "common/hero_figures.h"

#include <fmt/core.h>

#include <cmath>

#include "base/numbers.h"
#include "common/requirement_label.h"
#include "engine/widgets/loading_bar.h"
#include "model/hero.h"

namespace tripod {

void showStats(const Widget& panel, const Stats& stats) {
  panel.setText("lbl_hp", numberToText(stats.hp));
  panel.setText("lbl_attack", numberToText(stats.att));
  panel.setText("lbl_def", numberToText(stats.def));
  panel.setText("lbl_power", numberToText(stats.str));
  panel.setText("lbl_int", numberToText(stats.intellect));
}

void showHeroExp(LoadingBar& bar, Widget& label, const cHero& hero, const Tables& tables) {
  const Amount needed = tables.BasicExp[hero.level()].hero_exp;
  // Rounded down, so that the bar isn't full before the level's need is met: 299 of 300 gives 99.
  // A need of 0 leaves the bar empty and avoids a division by zero.
  bar.setPercent(needed > 0 ? std::floor(static_cast<double>(hero.data.exp) / static_cast<double>(needed) * 100) : 0);
  label.setText(fmt::format("{}/{}", hero.data.exp, needed));
}

Color bondColor(bool active) {
  return active ? kMetColor : kBlack;
}

}  // namespace tripod
