/*
 * Turns a troop into a description and puts that on a screen. describeTroop gathers name, stats,
 * power, slots and bonds from the model; showTroopCard and cardPictures then work from the card,
 * but read the hero's level, experience and grade through its pointer when they run. A slot's type
 * pointer decides whether it is drawn as filled. The troop must have a hero.
 */
#include "common/display/troop_card.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/display/hero_figures.h"
#include "common/display/info_card.h"
#include "data/pictures.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/role_equip.h"
#include "model/role_horse.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/troop.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

using Slot = TroopCard::Slot;

/// A slot whose `id` names no owned object has neither a caption nor a hint.
template <class Object>
Slot describeSlot(const char* widget, int id, const std::shared_ptr<Object>& object, bool somethingFree) {
  if (object) return {widget, &object->info(), levelText(object->level())};
  // The hint needs both an empty slot and something free to put in it; an id of 0 with nothing
  // free gives only the caption.
  return {.widget = widget, .isEmpty = id <= 0, .hint = id <= 0 && somethingFree};
}

Slot describeArmy(const cTroop& troop, const Player& player) {
  const SoldierRow* type = troop.soldierType();
  // Soldiers show their number where other slots show a level.
  if (type) return {kArmySlotName, type, std::to_string(troop.data.soldier_number)};
  return {.widget = kArmySlotName, .isEmpty = true, .hint = player.soldier.IsFree()};
}

std::vector<Slot> describeSlots(const cTroop& troop, const Player& player) {
  const cSkill innate = troop.hero()->innateSkill();
  // The slot keeps only the address of the row, so info() has to refer to data that outlives the
  // local `innate`.
  std::vector<Slot> slots{{kInnateSlotName, &innate.info(), levelText(innate.level())},
                          describeSlot(kHorseSlotName, troop.data.horse, troop.horse(), player.horse.IsFree()),
                          describeArmy(troop, player)};
  for (int n = 1; n <= std::ssize(kMoveSlotNames); ++n) {
    slots.push_back(describeSlot(kMoveSlotNames[n - 1], troop.data.skill(n), troop.skill(n), player.skills.IsFree()));
  }
  for (int type = 1; type <= std::ssize(kEquipSlotNames); ++type) {
    const auto piece = troop.equip(type);
    slots.push_back(describeSlot(kEquipSlotNames[type - 1], troop.data.equip(type), piece, player.equip.IsFree(type)));
    // describeSlot hints only at empty slots; an occupied one can get its hint here, when IsBetter
    // says so. A hint already set is kept.
    if (player.equip.IsBetter(piece.get())) slots.back().hint = true;
  }
  return slots;
}

void showSlot(Widget& frame, const Slot& slot) {
  if (slot.type) {
    showIcon(frame, *slot.type);
  } else {
    frame.setImage("ui_item_bg.png");
    showPictureIn(frame, "");
  }
  // Set for filled and empty slots alike, so a frame used again loses the level, caption and hint
  // of its former content.
  frame.setText("lbl_level", slot.level);
  frame.setVisible("img_text", slot.isEmpty);
  frame.setVisible("img_tips", slot.hint);
}

void showBonds(const Widget& panel, const HeroRow& type, std::vector<bool> active) {
  // The copy is brought to a fixed length, with missing entries counting as inactive, so that the
  // loop can index it for each bond row.
  active.resize(kRelationSlots);
  for (int i = 0; i < kRelationSlots; ++i) {
    Widget& row = panel.find(fmt::format("pnl_list_{}", i + 1));
    row.setVisible(type.relations[i].exists());
    row.setText("lbl_name", type.relations[i].name);
    row.setTextColor("lbl_name", bondColor(active[i]));
    row.setEnabled("imgs", !active[i]);  // The disabled mark is the lit one.
  }
}

}  // namespace

TroopCard describeTroop(const cTroop& troop, const Player& player) {
  return {.hero = troop.hero(),
          .name = troop.hero()->name(),
          .stats = troop.getAttribute(),
          .power = troop.getPower(),
          .slots = describeSlots(troop, player),
          .bonds = troop.getRelation()};
}

void showTroopCard(const Widget& screen, const TroopCard& card, const Tables& tables) {
  const cHero& hero = *card.hero;
  screen.setText("lbl_name", card.name);
  screen.setImage("img_quality", qualityPicture(hero.info().grade));
  screen.setText("pnl_level/lbl_level", levelText(hero.level()));
  showHeroExp(screen, "bar_exp", hero, tables);
  screen.setText("lbl_power", clampToInt64(card.power));
  showStats(screen.find("pnl_info"), card.stats);
  for (const Slot& slot : card.slots) showSlot(screen.find(slot.widget), slot);
  showBonds(screen.find("pnl_yuanfen"), hero.info(), card.bonds);
}

// Three filled slots give 1 + 2 * 3 = 7 names, the hero's grade badge first; repeated pictures are
// not merged.
std::vector<std::string> cardPictures(const TroopCard& card) {
  std::vector<std::string> pictures{qualityPicture(card.hero->info().grade)};
  for (const Slot& slot : card.slots) {
    if (!slot.type) continue;
    pictures.push_back(framePicture(slot.type->grade));
    pictures.push_back(smallPicture(slot.type->icon));
  }
  return pictures;
}

}  // namespace tripod
