/*
 * Draws one troop on the lineup screen: hero, experience, power, stats, slots and bonds. Slots
 * that may be empty are first reset and then filled if there is something to show, so nothing of
 * the troop drawn before stays behind. The troop must have a hero, because the hero is used
 * without a check from the first line on.
 */
#include "features/lineup/troop_card.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/hero_figures.h"
#include "common/info_card.h"
#include "engine/widgets/loading_bar.h"
#include "model/hero.h"
#include "model/role_equip.h"
#include "model/role_horse.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/troop.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

/// Empties the slot. One that names an object shows neither its caption nor the hint that something is free.
void resetSlot(Widget& slot, int id, bool somethingFree) {
  slot.setImage("ui_item_bg.png");
  showPictureIn(slot, "");
  slot.setText("lbl_level", "");
  slot.setVisible("img_text", id <= 0);
  slot.setVisible("img_tips", id <= 0 && somethingFree);
}

void fillSlot(Widget& slot, const ObjectRow& type, const std::string& level) {
  showIcon(slot, type);
  slot.setText("lbl_level", level);
  slot.setVisible("img_text", false);
}

// Id and object come separately because they can disagree: an id above 0 without an object leaves
// the slot blank, with neither caption nor hint.
template <class Object>
void showSlot(Widget& slot, int id, const std::shared_ptr<Object>& object, bool somethingFree) {
  resetSlot(slot, id, somethingFree);
  if (object) fillSlot(slot, object->info(), levelText(object->level()));
}

void showSlots(const Widget& panel, const cTroop& troop, const Player& player) {
  const cSkill innate = troop.hero()->innateSkill();
  // The innate move comes with the hero, so this slot is never empty and needs no reset.
  fillSlot(panel.find("img_zhaoshi1"), innate.info(), levelText(innate.level()));
  for (int n = 1; n <= std::ssize(kMoveSlotNames); ++n) {
    showSlot(panel.find(kMoveSlotNames[n - 1]), troop.data.skill(n), troop.skill(n), player.skills.IsFree());
  }
  for (int type = 1; type <= std::ssize(kEquipSlotNames); ++type) {
    Widget& slot = panel.find(kEquipSlotNames[type - 1]);
    showSlot(slot, troop.data.equip(type), troop.equip(type), player.equip.IsFree(type));
    // This must follow showSlot(), which sets the same hint by its own rule. A filled slot can
    // thus show the hint too, when better equipment is at hand.
    if (player.equip.IsBetter(troop.equip(type).get())) slot.setVisible("img_tips", true);
  }
  showSlot(panel.find("img_horse"), troop.data.horse, troop.horse(), player.horse.IsFree());

  Widget& army = panel.find("img_army");
  // Soldiers are a type and a number rather than an object with a level, so the slot is reset and
  // filled by hand, with the number in the level label.
  resetSlot(army, troop.data.soldier_id, player.soldier.IsFree());
  if (const SoldierRow* type = troop.soldierType()) fillSlot(army, *type, std::to_string(troop.data.soldier_number));
}

void showBonds(const Widget& panel, const cTroop& troop) {
  const std::vector<bool> active = troop.getRelation();
  const HeroRow& type = troop.hero()->info();
  // Bond i, its active flag and its row belong together; rows are named from 1, so bond 0 is drawn
  // in pnl_list_1.
  for (int i = 0; i < kRelationSlots; ++i) {
    Widget& row = panel.find(fmt::format("pnl_list_{}", i + 1));
    row.setVisible(type.relations[i].exists());
    row.setText("lbl_name", type.relations[i].name);
    row.setTextColor("lbl_name", bondColor(active[i]));
    row.setEnabled("imgs", !active[i]);  // The disabled mark is the lit one.
  }
}

}  // namespace

void showTroopCard(const Widget& screen, const cTroop& troop, const Player& player) {
  const auto hero = troop.hero();
  screen.setVisible("btn_change", !hero->isLord());
  screen.setEnabled("btn_change", !hero->isLord());
  screen.setText("lbl_name", hero->name());
  screen.setImage("img_quality", qualityPicture(hero->info().grade));
  screen.setText("pnl_level/lbl_level", levelText(hero->level()));
  showHeroExp(screen.find<LoadingBar>("bar_exp"), screen.find("lbl_exp"), *hero, player.tables);
  screen.setText("lbl_power", clampToInt64(troop.getPower()));
  showStats(screen.find("pnl_info"), troop.getAttribute());
  showSlots(screen.find("pnl_items"), troop, player);
  showBonds(screen.find("pnl_yuanfen"), troop);
}

}  // namespace tripod
