/*
 * Keeps the displayed lineup in `lineup_` and draws it as a strip of heads with the card of one
 * troop. The signal handler calls `show`, which rebuilds the strip and attaches the taps; a turn
 * of the strip then leads to `showSelected`. Drawing and taps alike ask `selected` for the current
 * troop, so a page without a hero shows no card and opens no popup. The taps build preview models
 * from the ids and levels received and hand them to the info popups.
 */
#include "common/popups/friend_hero_info.h"

#include <array>

#include "common/display/troop_card.h"
#include "common/display/troop_strip.h"
#include "common/popups/equipment_info.h"
#include "common/popups/hero_detail.h"
#include "common/popups/horse_info.h"
#include "common/popups/zhaoshi_info.h"
#include "data/tables.h"
#include "model/equip.h"
#include "model/formatters.h"
#include "model/horse.h"
#include "model/skill.h"
#include "shell/signals.h"

namespace tripod {
namespace {

using Slot = TroopCard::Slot;

/// `ObjectRow`s of a table, or null for an empty slot or an unknown type.
template <class Row>
Slot slotOf(const char* widget, const Table<Row>& types, const std::optional<FriendPart>& part, bool levelled = true) {
  if (!part) return {.widget = widget, .isEmpty = true};
  // A type that the table lacks makes the slot count as empty too, so `isEmpty` is false only when
  // there is a row to draw.
  const Row* type = types.find(part->id);
  return {.widget = widget,
          .type = type,
          .level = levelled ? levelText(part->level) : std::to_string(part->level),
          .isEmpty = !type};
}

/// The preview of the troop's hero: no fostering, and an innate move at level 1.
std::shared_ptr<cHero> previewHero(const Player& player, const HeroData& hero) {
  return std::make_shared<cHero>(player, HeroData{.hero_id = hero.hero_id, .level = hero.level});
}

}  // namespace

ccFriendHeroInfo::ccFriendHeroInfo(Client& client) : Popup(client, "brisko/friend_hero_info_ui.json") {
  signals().connect<FriendLineupLooked>(
      lifetime(), [this](const FriendLineupLooked& looked) { log().guard([&] { show(looked.lineup); }); });
}

void ccFriendHeroInfo::show(FriendLineup lineup) {
  if (!open()) return;
  // Stored after `open`, so a lineup that arrives while another is displayed cannot change the
  // data under the heads already drawn.
  lineup_ = std::move(lineup);
  const TroopStrip strip(ui());
  TroopStrip::Heads heads;
  for (const FriendTroop& troop : lineup_.list) {
    const HeroRow* hero = troop.hero ? tables().BasicHeros.find(troop.hero->hero_id) : nullptr;
    // Nobody can fill another player's place: it glows without the "+".
    heads.push_back({.hero = hero, .isOpen = hero == nullptr, .showsPlus = false});
  }
  strip.rebuild(heads, [](int, const Widget&) {});
  strip.onTurn([this] { showSelected(); });
  // The soldier slot is left out, as `tapSlot` has no popup for it.
  for (const char* slot : {kInnateSlotName, kMoveSlotNames[0], kMoveSlotNames[1], kEquipSlotNames[0],
                           kEquipSlotNames[1], kEquipSlotNames[2], kHorseSlotName}) {
    ui().onTap(slot, [this, slot] { tapSlot(slot); });
  }
  ui().onTap("pnl_yuanfen", [this] { tapBonds(); });
  showSelected();
}

const FriendTroop* ccFriendHeroInfo::selected() const {
  const int sort = TroopStrip(ui()).selected();
  // Pages count from 1 and the list from 0: page 3 reads `list[2]`. A page of 0 or past the end
  // selects nothing.
  if (sort < 1 || sort > std::ssize(lineup_.list)) return nullptr;
  const FriendTroop& troop = lineup_.list[sort - 1];
  // Points into `lineup_`, so it is good only until the next lineup replaces that one. An unknown
  // hero id counts as no hero, as it does for the heads.
  return troop.hero && tables().BasicHeros.find(troop.hero->hero_id) ? &troop : nullptr;
}

void ccFriendHeroInfo::showSelected() {
  const FriendTroop* troop = selected();
  for (const char* part :
       {"pnl_items", "pnl_info", "pnl_yuanfen", "pnl_actions", "lbl_power", "lbl_name", "img_quality"}) {
    ui().setVisible(part, troop != nullptr);
  }
  if (!troop) return;
  const auto hero = std::make_shared<cHero>(player(), *troop->hero);
  const Tables& types = tables();
  // The hero whose `player` is 1 goes by the lineup's `char_name`, not by the name of his type.
  TroopCard card{.hero = hero,
                 .name = troop->hero->player == 1 ? lineup_.char_name : hero->info().name,
                 .stats = troop->stats,
                 .power = troop->power,
                 .bonds = troop->relation};
  // The innate move comes as a bare id with its level kept on the hero, so it is wrapped as a part
  // to pass through `slotOf` like the rest.
  Slot innate = slotOf(kInnateSlotName, types.BasicSkills, FriendPart{troop->innateSkill, troop->hero->skill_level});
  // The last entry passes false, so a soldier's level is written as a bare number instead of
  // through `levelText`.
  card.slots = {innate,
                slotOf(kMoveSlotNames[0], types.BasicSkills, troop->skill1),
                slotOf(kMoveSlotNames[1], types.BasicSkills, troop->skill2),
                slotOf(kEquipSlotNames[0], types.BasicEquip, troop->equip1),
                slotOf(kEquipSlotNames[1], types.BasicEquip, troop->equip2),
                slotOf(kEquipSlotNames[2], types.BasicEquip, troop->equip3),
                slotOf(kHorseSlotName, types.BasicHorse, troop->horse),
                slotOf(kArmySlotName, types.BasicSoldier, troop->soldier, false)};
  showTroopCard(ui(), card, tables());
  ui().setVisible("img_stars", false);
}

void ccFriendHeroInfo::tapSlot(const char* slot) {
  const FriendTroop* troop = selected();
  if (!troop) return;
  // A view makes the comparisons below go by text; two `const char*` would compare addresses.
  const std::string_view name = slot;
  const auto showMove = [this](int type, int level) {
    get<ccZhaoShiInfo>().show(
        {.skill = std::make_shared<const cSkill>(player(), SkillData{.skill_id = type, .level = level})});
  };
  if (name == kInnateSlotName) return showMove(troop->innateSkill, troop->hero->skill_level);
  // From here on a tap on an empty slot fails each test and ends without a popup.
  if (name == kMoveSlotNames[0] && troop->skill1) return showMove(troop->skill1->id, troop->skill1->level);
  if (name == kMoveSlotNames[1] && troop->skill2) return showMove(troop->skill2->id, troop->skill2->level);
  // One entry for each of `kEquipSlotNames`, in the same order: the loop takes its length from the
  // names, so a name added there needs a piece here.
  const std::array pieces{&troop->equip1, &troop->equip2, &troop->equip3};
  for (int type = 1; type <= std::ssize(kEquipSlotNames); ++type) {
    const std::optional<FriendPart>* piece = pieces[type - 1];
    if (name != kEquipSlotNames[type - 1] || !*piece) continue;
    const EquipData preview{.equip_id = (*piece)->id, .level = (*piece)->level};
    return get<ccEquipmentInfo>().show({.equipment = std::make_shared<const cEquip>(player(), preview)});
  }
  if (name == kHorseSlotName && troop->horse) {
    const HorseData preview{.horse_id = troop->horse->id, .level = troop->horse->level};
    get<ccHorseInfo>().show({.horse = std::make_shared<const cHorse>(player(), preview), .genius = troop->genius});
  }
}

void ccFriendHeroInfo::tapBonds() {
  if (const FriendTroop* troop = selected()) get<ccHeroDetail>().show(previewHero(player(), *troop->hero), "");
}

}  // namespace tripod
