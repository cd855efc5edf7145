/*
 * Draws the deputy slots and lets the player fill or change them. Each entry redraws all the slots
 * from the camp record, so the window keeps no state of its own. A tap goes through touchSlot,
 * which either names the level that opens the slot or hands over to the hero picker. The picker's
 * callbacks send the choice to the server and lead back here.
 */
#include "features/camp/camp_fujiang_window.h"

#include <fmt/core.h>

#include "data/pictures.h"
#include "model/config.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "proxy/camp_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"
#include "shell/params/hero_params.h"

namespace tripod {
namespace {

std::string slotName(int slot) {
  return fmt::format("pnl_items/item_{}", slot);
}

}  // namespace

void CampFujiangWindow::create(const WindowParams&) {
  // Slots count from 1 to kSlots, and the same number indexes both camp_fujiang_open_req and
  // fujiang, so both must hold entries up to 8.
  for (int slot = 1; slot <= kSlots; ++slot) {
    ui().setVisible(slotName(slot) + "/img_lock", false);
    ui().onTap(slotName(slot), [this, slot] { touchSlot(slot); });
  }
  ui().onTap("btn_exit", [this] { windows().replaceWindow(kCampWindow); });
}

void CampFujiangWindow::onEnter(const WindowParams&) {
  showBars();
  for (int slot = 1; slot <= kSlots; ++slot) showSlot(slot);
  ui().setImage("img_hero", largePicture(player().heros.lordIcon()));
}

bool CampFujiangWindow::isOpen(int slot) const {
  return player().config.camp_fujiang_open_req[slot] <= player().camp.info.level;
}

// Puts the frame into its empty state first, since the early return below must not leave an
// earlier hero's name on it.
void CampFujiangWindow::showSlot(int slot) const {
  Widget& frame = find(slotName(slot));
  frame.setImage("ui_item_bg.png");
  showPictureIn(frame, "");
  frame.setVisible("img_stars", false);
  frame.setVisible("img_lock", !isOpen(slot));
  const int id = player().camp.info.fujiang.at(slot);
  // A closed slot, an id of 0 and a hero who is no longer found all end as null and look empty;
  // only the lock tells a closed slot apart.
  const auto hero = isOpen(slot) && id > 0 ? player().heros.getHeroById(id) : nullptr;
  frame.setVisible("lbl_name", hero != nullptr);
  if (!hero) return;
  showIcon(frame, hero->info());
  frame.setText("lbl_name", hero->name());
  frame.setTextColor("lbl_name", gradeColor(hero->info().grade));
}

void CampFujiangWindow::touchSlot(int slot) {
  if (isOpen(slot)) return pickHero(slot);
  floatTexts().showFloatlabel(fmt::format("军机处{}级开启", player().config.camp_fujiang_open_req[slot]),
                              &find(slotName(slot)));
}

// A slot that names a hero who is gone counts as taken, and so is changed rather than filled.
void CampFujiangWindow::pickHero(int slot) {
  const bool taken = player().camp.info.fujiang.at(slot) != 0;
  HeroSelectParams picker{.candidates = player().heros.getNoCampList()};
  // Both slot and taken are copied, so the request matches the slot as it was when the picker
  // opened.
  picker.onChosen = [this, slot, taken](const std::shared_ptr<cHero>& hero, const Scope&) {
    if (taken) return get<CampProxy>().change_fujiang(hero->id(), slot);
    get<CampProxy>().add_fujiang(hero->id(), slot);
  };
  picker.onClose = [this] { windows().replaceWindow(kName); };
  windows().replaceWindow(kHeroSelectWindow, std::move(picker));
}

}  // namespace tripod
