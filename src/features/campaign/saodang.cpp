/*
 * Fills the popup with one row for each run of a sweep, with the experience gained beside the
 * names of up to eight heroes.
 */
#include "features/campaign/saodang.h"

#include <fmt/core.h>

#include "data/map_rows.h"
#include "data/tables.h"
#include "engine/widgets/table_view.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_troops.h"
#include "proxy/map_proxy.h"

namespace tripod {
namespace {

constexpr int kHeroLabels = 8;

}  // namespace

void ccSaodang::show(const Swept& sweep) {
  if (!open()) return;
  ui().setText("lbl_name", tables().BasicMaps[sweep.map_id].name);
  // The callback holds its own copy of the sweep, so filling a row does not depend on the caller's
  // object still existing.
  find<TableView>("sv_items").setRows(std::ssize(sweep.runs), [this, sweep](Widget& row, int index) {
    row.setText("lbl_times", fmt::format("第{}次", index + 1));
    row.setText("lbl_exp", sweep.add_exp);
    row.setText("lbl_desc", sweep.runs[index]);
    showHeroes(row, sweep.add_exp);
  });
}

void ccSaodang::showHeroes(Widget& row, std::int64_t exp) const {
  const auto heroes = player().troops.getHeros();
  for (int i = 0; i < kHeroLabels; ++i) {
    // Labels past the last hero are set to blank.
    row.setText(fmt::format("lbl_heros_{}", i + 1),
                i < std::ssize(heroes) ? fmt::format("{} +{}", heroes[i]->name(), exp) : "");
  }
}

}  // namespace tripod
