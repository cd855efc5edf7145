#include "features/lineup/hero_info_window.h"

#include <fmt/core.h>

#include "common/equipment_info.h"
#include "common/hero_detail.h"
#include "common/soldier_amount.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "features/lineup/troop_card.h"
#include "model/hero.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "proxy/equip_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/message_box.h"

namespace tripod {

void HeroInfoWindow::create(const WindowParams&) {
  pages().onTurn([this](int) {
    strip().reveal(selected());
    showSelectedTroop();
  });
  for (const char* widget : {"PageView_heros", "pnl_yuanfen"}) {
    onTroopTap(widget, [this](const cTroop& troop) { get<HeroDetail>().show(troop.hero(), kName); });
  }
  onTroopTap("btn_change", [this](const cTroop&) {
    const HeroSelectParams exchange{.method = HeroSelectParams::Method::kExchange, .index = selected()};
    windows().replaceWindow(kHeroSelectWindow, exchange, Leave::kKeep);
  });
  ui().onTap("btn_troops", [this] { windows().replaceWindow("troops_manage"); });
  ui().onTap("btn_1key_soilder", [this] { get<TroopsProxy>().fast_soldier(); });
  wireSlots();
  rebuild();
}

void HeroInfoWindow::wireSlots() {
  for (int slot = 1; slot <= std::ssize(kMoveSlotNames); ++slot) {
    onTroopTap(kMoveSlotNames[slot - 1], [this, slot](const cTroop& troop) {
      if (troop.data.skill(slot) <= 0) openPicker("zhaoshi_select", slot);
    });
  }
  for (int type = 1; type <= std::ssize(kEquipSlotNames); ++type) {
    onTroopTap(kEquipSlotNames[type - 1], [this, type](const cTroop& troop) { tapEquipment(troop, type); });
  }
  onTroopTap("img_horse", [this](const cTroop& troop) {
    if (troop.data.horse <= 0) openPicker("horse_select");
  });
  onTroopTap("img_army", [this](const cTroop& troop) { tapSoldiers(troop); });
}

void HeroInfoWindow::onEnter(const WindowParams& params) {
  if (params.is<InitParams>()) rebuild();
  update();
  if (const auto* page = params.as<PageParams>()) after(0, [this, index = page->index] { pages().turnTo(index); });
  windows().showTopNotice(true);
  windows().showBottom(true);
}

void HeroInfoWindow::onNotification(const Notification& message) {
  if (const auto* chosen = message.as<SoldierAmountSelected>(); chosen && chosen->amount > 0) {
    get<TroopsProxy>().soldier_update_amount(selected(), chosen->amount);
  }
  if (message.is<EquipRepaired, EquipEnchanted, SoldierAmountUpdated, SoldiersRefilled>()) update();
  // These arrive here when the player has left the picker or the editor before the reply.
  if (message.is<HeroAdded, HeroExchanged, FormationSaved>()) update();
  if (const auto* refill = message.as<SoldiersRefilled>()) reportRefill(*refill);
}

HeroInfoWindow::Roster HeroInfoWindow::roster() const {
  const RoleTroops& troops = player().troops;
  Roster now{.amount = troops.getTroopMax().amount};
  for (int sort = 1; sort <= std::ssize(troops.data); ++sort) {
    if (const auto hero = troops.at(sort)->hero()) now.pages.push_back({sort, hero->info().icon});
  }
  return now;
}

void HeroInfoWindow::rebuild() {
  shown_ = roster();
  strip().rebuild(player().troops, [this](int sort, const Widget& head) { tapHead(sort, head); });

  const int current = pages().currentPage();
  pages().removeAllPages();
  for (const Roster::Page& page : shown_.pages) {
    auto& picture = pages().addPage(stage().make<ImageView>(largePicture(page.icon)));
    picture.setAnchor({0.5, 0});
    picture.setPosition(pages().size().width / 2, 0);
  }
  pages().showPage(current);
}

void HeroInfoWindow::update() {
  if (roster() != shown_) rebuild();
  showSelectedTroop();
}

void HeroInfoWindow::showSelectedTroop() {
  strip().select(selected());
  if (const auto troop = selectedTroop()) showTroopCard(ui(), *troop, player());
}

void HeroInfoWindow::reportRefill(const SoldiersRefilled& refill) {
  if (refill.fellShort()) {
    messagebox().showText({.text = "士兵不足，是否去招募士兵？",
                           .callback = whenOk([this] { windows().replaceWindow("army_hire"); }),
                           .ok_img = "btn_text_hire.png",
                           .cancel_img = "btn_text_close.png"});
  } else if (refill.b_gou) {
    windows().showFloatlabel("补兵成功！");
  }
}

void HeroInfoWindow::tapHead(int sort, const Widget& head) {
  const auto page = std::ranges::find(shown_.pages, sort, &Roster::Page::sort);
  if (page != shown_.pages.end()) return pages().turnTo(static_cast<int>(page - shown_.pages.begin()));

  const TroopMax limit = player().troops.getTroopMax();
  if (sort > limit.amount) return windows().showFloatlabel(fmt::format("等级{}开启", limit.next_level), &head);
  windows().replaceWindow(kHeroSelectWindow, HeroSelectParams{.method = HeroSelectParams::Method::kAdd});
}

void HeroInfoWindow::onTroopTap(std::string_view widget, std::function<void(const cTroop&)> action) {
  ui().onTap(widget, [this, action = std::move(action)] {
    if (const auto troop = selectedTroop()) action(*troop);
  });
}

void HeroInfoWindow::tapEquipment(const cTroop& troop, int type) {
  if (troop.data.equip(type) <= 0) return openPicker("equipment_select", type);
  if (const auto piece = troop.equip(type)) {
    get<EquipmentInfo>().show({.equipment = piece, .parent = kName, .index = selected()});
  }
}

void HeroInfoWindow::tapSoldiers(const cTroop& troop) {
  const SoldierRow* type = troop.soldierType();
  if (!type) return openPicker("soldier_select");
  const Amount available = player().soldier.getSoldierAmountById(type->id) + troop.data.soldier_number;
  get<SoldierAmount>().show({.soldier = type,
                             .max = soldierMaximum(player(), available),
                             .now = troop.data.soldier_number,
                             .bchange = true,
                             .index = selected()});
}

void HeroInfoWindow::openPicker(const char* window, int slot) {
  windows().replaceWindow(window, ChangeParams{selected(), slot}, Leave::kKeep);
}

PageView& HeroInfoWindow::pages() const {
  return find<PageView>("PageView_heros");
}

TroopStrip HeroInfoWindow::strip() const {
  return TroopStrip(find<ScrollView>("sv_heads"));
}

int HeroInfoWindow::selected() const {
  return shown_.pages.empty() ? 1 : shown_.pages.at(pages().currentPage()).sort;
}

std::shared_ptr<cTroop> HeroInfoWindow::selectedTroop() const {
  const auto troop = player().troops.at(selected());
  return troop && troop->hero() ? troop : nullptr;
}

}  // namespace tripod
