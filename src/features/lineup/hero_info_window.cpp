/*
 * Shows one troop at a time and turns taps into pickers, popups or requests. The strip holds the
 * selection: selected() reads it afresh, so handlers wired once in create() act on whichever troop
 * is selected at the tap. update() rebuilds the strip only when the lineup no longer matches
 * heads_, then redraws the card. The hero picker leads back through returnHere(), whose parameters
 * tell onEnter() whether to rebuild regardless.
 */
#include "features/lineup/hero_info_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "base/numbers.h"
#include "common/display/troop_card.h"
#include "common/popups/equipment_info.h"
#include "common/popups/hero_detail.h"
#include "common/popups/horse_info.h"
#include "common/popups/soldier_amount.h"
#include "common/popups/zhaoshi_info.h"
#include "model/hero.h"
#include "model/role_heros.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "proxy/equip_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/float_texts.h"
#include "shell/message_box.h"

namespace tripod {

void HeroInfoWindow::create(const WindowParams&) {
  strip().onTurn([this] { showSelectedTroop(); });
  for (const char* widget : {"PageView_heros", "pnl_yuanfen"}) {
    onTroopTap(widget, [this](const cTroop& troop) { get<ccHeroDetail>().show(troop.hero(), kName); });
  }
  onTroopTap("btn_change", [this](const cTroop&) { openHeroPicker(selected()); });
  ui().onTap("btn_troops", [this] { windows().replaceWindow(kFormationWindow); });
  ui().onTap("btn_1key_soilder", [this] { get<TroopsProxy>().fast_soldier(); });
  wireSlots();
  rebuild();
  followChanges();
}

void HeroInfoWindow::wireSlots() {
  onTroopTap(kInnateSlotName,
             [this](const cTroop& troop) { get<ccZhaoShiInfo>().show({.skill = troop.hero(), .parent = kName}); });
  // Troop slots count from 1 and the name arrays from 0, so kMoveSlotNames[0] is wired to slot 1.
  // The equipment types below follow the same rule.
  for (int slot = 1; slot <= std::ssize(kMoveSlotNames); ++slot) {
    onTroopTap(kMoveSlotNames[slot - 1], [this, slot](const cTroop& troop) { tapMove(troop, slot); });
  }
  for (int type = 1; type <= std::ssize(kEquipSlotNames); ++type) {
    onTroopTap(kEquipSlotNames[type - 1], [this, type](const cTroop& troop) { tapEquipment(troop, type); });
  }
  onTroopTap(kHorseSlotName, [this](const cTroop& troop) { tapMount(troop); });
  onTroopTap(kArmySlotName, [this](const cTroop& troop) { tapSoldiers(troop); });
}

void HeroInfoWindow::onEnter(const WindowParams& params) {
  // InitParams forces new heads even where the comparison in update() would find no difference.
  if (params.is<InitParams>()) rebuild();
  update();
  // The index is copied into the callback, so the deferred turn does not reach back into the
  // parameters. It comes after update(), when the strip already has its current heads.
  if (const auto* page = params.as<PageParams>()) after(0, [this, index = page->index] { strip().turnTo(index); });
  showOuterBars();
}

// A fresh screen opens on the first troop with a hero.
std::vector<std::string> HeroInfoWindow::foreseenPictures() const {
  const auto heads = describeHeads(player().troops);
  std::vector<std::string> pictures = headPictures(heads);
  const auto first = std::ranges::find_if(heads, [](const TroopHead& head) { return head.hero != nullptr; });
  if (first == heads.end()) return pictures;
  // Positions in the list count from 0 and troops from 1: a first hero at position 2 belongs to
  // troop 3.
  const auto troop = player().troops.at(static_cast<int>(first - heads.begin()) + 1);
  if (troop && troop->hero())
    std::ranges::move(cardPictures(describeTroop(*troop, player())), std::back_inserter(pictures));
  return pictures;
}

void HeroInfoWindow::followChanges() {
  listen<EquipRepaired>([this] { update(); });
  listen<EquipEnchanted>([this] { update(); });
  listen<SoldierAmountUpdated>([this] { update(); });
  listen<SoldiersRefilled>([this](const SoldiersRefilled& refill) {
    update();
    reportRefill(refill);
  });
  // These arrive here when the player has left the picker or the editor before the reply; without a redraw the screen
  // would show the old lineup while its taps act on the new one.
  listen<HeroAdded>([this] { update(); });
  listen<HeroExchanged>([this] { update(); });
  listen<FormationSaved>([this] { update(); });
}

void HeroInfoWindow::rebuild() {
  // heads_ is stored before drawing, so that it matches the strip and the next update() does not
  // rebuild again.
  heads_ = describeHeads(player().troops);
  strip().rebuild(heads_, [this](int sort, const Widget& head) { tapEmptyHead(sort, head); });
}

void HeroInfoWindow::update() {
  // The strip comes first, because the card is drawn for the troop selected on it.
  if (describeHeads(player().troops) != heads_) rebuild();
  showSelectedTroop();
}

void HeroInfoWindow::showSelectedTroop() {
  const auto troop = selectedTroop();
  // Without a hero there is nothing to draw, and the card keeps what it showed last.
  if (!troop) return;
  showTroopCard(ui(), describeTroop(*troop, player()), tables());
  // The lord cannot be exchanged, so his card has the button both hidden and disabled.
  ui().setVisible("btn_change", !troop->hero()->isLord());
  ui().setEnabled("btn_change", !troop->hero()->isLord());
}

void HeroInfoWindow::reportRefill(const SoldiersRefilled& refill) {
  // A shortage takes precedence: the success text appears only if the refill did not fall short
  // and b_gou is set. With neither, nothing is reported.
  if (refill.fellShort()) {
    messagebox().showText({.text = "士兵不足，是否去招募士兵？",
                           .callback = whenOk([this] { windows().replaceWindow(kArmyHireWindow); }),
                           .ok_img = "btn_text_hire.png",
                           .cancel_img = "btn_text_close.png"});
  } else if (refill.b_gou) {
    floatTexts().showFloatlabel("补兵成功！");
  }
}

void HeroInfoWindow::tapEmptyHead(int sort, const Widget& head) {
  const TroopMax limit = player().troops.getTroopMax();
  // With a limit of 4 troops, a tap on head 5 only names the level that opens it, while an empty
  // head 4 goes on to the picker.
  if (sort > limit.amount) return floatTexts().showFloatlabel(fmt::format("等级{}开启", limit.next_level), &head);
  openHeroPicker(std::nullopt);
}

// The picker lists the heroes in no troop. An exchange keeps this screen for the way back; an addition tears it down.
void HeroInfoWindow::openHeroPicker(std::optional<int> exchanged) {
  HeroSelectParams picker{.candidates = player().heros.getNoTroopList()};
  if (exchanged) {
    // The troop number is fixed when the picker opens, so the exchange concerns that troop
    // whatever the strip selects later. The reply is bound to the picker's scope, and InitParams
    // then has the strip rebuilt with the new hero.
    picker.onChosen = [this, troop = *exchanged](const std::shared_ptr<cHero>& hero, const Scope& picker) {
      get<TroopsProxy>().exchange(troop, hero->id(), picker.bind([this] { returnHere(InitParams{}); }));
    };
    picker.onClose = [this] { returnHere(UpdateParams{}); };
  } else {
    picker.onChosen = [this](const std::shared_ptr<cHero>& hero, const Scope& picker) {
      get<TroopsProxy>().add(hero->id(), picker.bind([this] { returnHere(UpdateParams{}); }));
    };
    picker.onClose = [this] { returnHere({}); };
  }
  windows().replaceWindow(kHeroSelectWindow, std::move(picker), exchanged ? Leave::kKeep : Leave::kRemove);
}

void HeroInfoWindow::returnHere(WindowParams params) {
  windows().replaceWindow(kName, std::move(params));
}

void HeroInfoWindow::onTroopTap(std::string_view widget, std::function<void(const cTroop&)> action) {
  ui().onTap(widget, [this, action = std::move(action)] {
    // The local pointer keeps the troop alive while the action runs, so the reference stays valid
    // even if the action changes the lineup.
    if (const auto troop = selectedTroop()) action(*troop);
  });
}

void HeroInfoWindow::tapMove(const cTroop& troop, int slot) {
  // An id of 0 or less means an empty slot, which leads to the picker. An id whose object is not
  // found does nothing. Mount and equipment taps make the same distinction.
  if (troop.data.skill(slot) <= 0) return openPicker(kMoveSelectWindow, slot);
  if (const auto move = troop.skill(slot)) {
    get<ccZhaoShiInfo>().show({.skill = move, .parent = kName, .index = selected(), .slot = slot});
  }
}

void HeroInfoWindow::tapMount(const cTroop& troop) {
  if (troop.data.horse <= 0) return openPicker(kHorseSelectWindow);
  if (const auto mount = troop.horse()) get<ccHorseInfo>().show({.horse = mount, .index = selected()});
}

void HeroInfoWindow::tapEquipment(const cTroop& troop, int type) {
  if (troop.data.equip(type) <= 0) return openPicker(kEquipmentSelectWindow, type);
  if (const auto piece = troop.equip(type)) {
    get<ccEquipmentInfo>().show({.equipment = piece, .parent = kName, .index = selected()});
  }
}

void HeroInfoWindow::tapSoldiers(const cTroop& troop) {
  const SoldierRow* type = troop.soldierType();
  if (!type) return openPicker(kSoldierSelectWindow);
  // The soldiers already in the troop count as available besides those in reserve: 200 in reserve
  // and 50 in the troop make 250, from which soldierMaximum() works out the upper end.
  const Amount available = player().soldier.getSoldierAmountById(type->id) + troop.data.soldier_number;
  // The troop number is copied when the popup opens, so the amount goes to that troop even if the
  // selection has moved on.
  const auto chosen = [this, troop = selected()](Amount amount) {
    // Zero sends no request. A larger amount is clamped to the range of int, which the proxy call
    // takes.
    if (amount > 0) get<TroopsProxy>().soldier_update_amount(troop, clampToInt(static_cast<double>(amount)));
  };
  get<ccSoldierAmount>().show({.soldier = type,
                               .max = soldierMaximum(player(), available),
                               .now = troop.data.soldier_number,
                               .bchange = true,
                               .index = selected()},
                              bind(chosen));
}

void HeroInfoWindow::openPicker(const char* window, int slot) {
  // The picker learns the troop and the slot by number. Callers without numbered slots leave the
  // slot at 1. This screen is kept for the return.
  windows().replaceWindow(window, ChangeParams{selected(), slot}, Leave::kKeep);
}

std::shared_ptr<cTroop> HeroInfoWindow::selectedTroop() const {
  const auto troop = player().troops.at(selected());
  // A troop without a hero is treated like no troop at all, so callers may use hero() without
  // checking it.
  return troop && troop->hero() ? troop : nullptr;
}

}  // namespace tripod
