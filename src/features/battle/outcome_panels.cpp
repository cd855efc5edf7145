/*
 * Fills the panels for a finished and for a stored fight by writing into widgets that the layout
 * already holds, found by numbered names. The result panel has a fixed number of loot slots and
 * hero rows: spare ones are hidden and entries beyond them are not shown. Loot is passed on only
 * for a win, while the hero rows are filled either way.
 */
#include "features/battle/outcome_panels.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/widgets/widget.h"
#include "features/battle/record_pictures.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/role_maps.h"
#include "model/role_troops.h"
#include "shell/item_icon.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr int kLootSlots = 4;
constexpr double kLootPitch = 134;
constexpr int kHeroRows = 10;
// A row that lost no soldiers reads as calm, not as a warning.
constexpr Color kLossColor{200, 40, 28};
constexpr Color kNoLossColor{140, 122, 96};

void showLoot(Widget& panel, const DisplayItems& loot) {
  // The index around which the row is centred. Three items give 1 and offsets of -134, 0 and 134;
  // two give 0.5 and offsets of -67 and 67.
  const double middle = static_cast<double>(std::min<std::ptrdiff_t>(std::ssize(loot), kLootSlots) - 1) / 2;
  for (int i = 0; i < kLootSlots; ++i) {
    Widget& slot = panel.find(fmt::format("pnl_item{}", i + 1));
    // An entry of grade 0 is hidden but still counted in the centring, so its place stays empty.
    slot.setVisible(i < std::ssize(loot) && loot[i].grade > 0);
    if (!slot.isVisible()) continue;
    slot.setX(kDesignSize.width / 2 + (i - middle) * kLootPitch);
    showItemSlot(slot, "img_item_bg", loot[i]);
  }
}

/// A defeat shows none, nor their empty frames, whose place the advice's heading takes; a victory without a count
/// leaves them as the layout has them.
void showStars(Widget& panel, bool won, std::optional<int> stars) {
  panel.setVisible("pnl_stars", won);
  if (won && !stars) return;
  // The optional is empty here only after a defeat, where `won` already hides the star.
  for (int star = 1; star <= RoleMaps::kFullStars; ++star)
    panel.setVisible(fmt::format("img_star{}", star), won && star <= stars);
}

// A null loss means that the record has no entry for this hero: the text stays blank and the badge
// falls back to infantry. A loss of 12 reads "-12".
void showSoldiersLost(Widget& row, const combat::SoldierLoss* loss, const Tables& tables) {
  const Arm kind = loss ? tables.BasicSoldier[loss->id].type : Arm::kNone;
  row.setImage("img_solider", soldierBadge(kind == Arm::kNone ? Arm::kInfantry : kind));
  row.setText("lbl_army", !loss ? "" : loss->amount == 0 ? "0" : fmt::format("-{}", loss->amount));
  row.setTextColor("lbl_army", loss && loss->amount == 0 ? kNoLossColor : kLossColor);
}

void showHeroes(Widget& panel, const combat::BattleRetval& outcome, const Player& player) {
  const auto heroes = player.troops.getHeros();
  const auto& losses = outcome.d_soldier_list;
  // Losses are matched to heroes by position, so both lists must keep the same order. The
  // experience is one amount, repeated in each row.
  for (int i = 0; i < kHeroRows; ++i) {
    Widget& row = panel.find(fmt::format("pnl_{}", i + 1));
    row.setVisible(i < std::ssize(heroes));
    if (!row.isVisible()) continue;
    row.setText("lbl_name", heroes[i]->name());
    showIcon(row.find("ImageView_635"), heroes[i]->info());
    row.setText("lbl_exp", outcome.add_exp.value_or(0));
    showSoldiersLost(row, i < std::ssize(losses) ? &losses[i] : nullptr, player.tables);
  }
}

void showFighter(Widget& panel, int number, const std::string& name, int level, const std::string& picture, bool won) {
  panel.setText(fmt::format("lbl_name_{}", number), name);
  panel.setText(fmt::format("lbl_level_{}", number), levelText(level));
  showPictureIn(panel.find(fmt::format("img_{}", number)), picture);
  panel.setImage(fmt::format("img_result_{}", number), won ? "jt_win.png" : "jt_lose.png");
}

}  // namespace

void fillResultPanel(Widget& panel, const combat::BattleRetval& outcome, const Player& player) {
  const bool won = outcome.won();
  panel.setVisible("pnl_advice", !won);
  panel.setVisible("Label_15165", won);
  showLoot(panel, won ? outcome.items_list : DisplayItems());
  showStars(panel, won, outcome.m_stars);
  showHeroes(panel, outcome, player);
}

// Type 1 marks the first player as the winner and any other value the second, so one side always
// wins.
void fillReviewPanel(Widget& panel, const BattleLook& look, const Tables& tables) {
  showFighter(panel, 1, look.a_name, look.a_level, tables.heroPicture(look.a_hero_id), look.type == 1);
  showFighter(panel, 2, look.d_name, look.d_level, tables.heroPicture(look.d_hero_id), look.type != 1);
}

}  // namespace tripod
