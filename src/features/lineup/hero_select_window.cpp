/*
 * Offers the heroes its opener supplies and hands the choice back through the opener's callbacks.
 * onEnter() stores the parameters, and ranking, confirming and closing read them from there. A tap
 * on a portrait opens a preview instead of choosing.
 */
#include "features/lineup/hero_select_window.h"

#include "common/display/info_card.h"
#include "common/popups/hero_detail.h"
#include "model/role_heros.h"

namespace tripod {

void HeroSelectWindow::onEnter(const WindowParams& params) {
  // Shown again without parameters, it offers what it was opened with.
  if (const auto* opened = params.as<HeroSelectParams>()) params_ = *opened;
  offer(params_.candidates);
}

PickerRank HeroSelectWindow::rank(const cHero& hero) const {
  // Without byLevel each hero ranks with level 0, so power alone tells them apart.
  return {.level = params_.byLevel ? hero.level() : 0, .power = static_cast<double>(hero.getPower())};
}

void HeroSelectWindow::fillRow(Widget& row, const Pointer& hero) {
  showInfoCard(row, *hero, "ImageView_1531");
  row.setText("lbl_name", hero->name());
  row.setVisible("lbl_in_troops", hero->getIsTroop());
  row.onTap("ImageView_1531", [this, hero] { showPreview(hero->data); });
}

void HeroSelectWindow::showPreview(const HeroData& hero) const {
  // Only these fields are copied; the others keep their defaults in the preview.
  const HeroData preview{
      .hero_id = hero.hero_id, .level = hero.level, .exp = hero.exp, .foster = hero.foster, .player = hero.player};
  get<ccHeroDetail>().show(std::make_shared<cHero>(player(), preview));
}

void HeroSelectWindow::onOk(const List& heroes) {
  if (params_.onChosen) params_.onChosen(heroes.front(), scope());
}

void HeroSelectWindow::onClose() {
  if (params_.onClose) params_.onClose();
}

}  // namespace tripod
