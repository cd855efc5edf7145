/*
 * Shows a recipe's materials and pills, and leads from the compose button through a confirmation
 * to the fusion request. The window and the popup measure materials differently: `isThere()` lets
 * a busy hero count, while the popup wants a free hero or enough fragments. So a recipe can pass
 * the window and still be stopped in `fuse()`. Each keeps its verdict in its own `ready_`, worked
 * out when the materials are drawn and read on a tap. A `HeroFused` reply opens a popup with the
 * new hero, and `HeroResultClosed` leads back to the list.
 */
#include "features/heroes/hero_heti_window.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/popups/get_hero.h"
#include "common/popups/hero_detail.h"
#include "common/popups/item_buy.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "proxy/heros_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr int kSlots = 8;
/// The hero list's fusion tab, from 0.
constexpr int kFusionTab = 3;

// Text colours for the kind of material in the confirmation: red where a hero itself is taken,
// blue where fragments must stand in for a busy hero, green where no hero of the type is owned.
constexpr Color kHeroTaken{255, 0, 0};
constexpr Color kFragmentsOfBusyHero{0, 0, 255};
constexpr Color kFragmentsTaken{0, 255, 0};

bool hasFragments(const Player& player, const HeroRow& type) {
  return player.items.getItemAmountById(type.item_id) >= type.number;
}

/// Fragments first, then any hero of the type, busy or not.
bool isThere(const Player& player, const HeroRow& type) {
  return hasFragments(player, type) || !player.heros.getHerosByHeroId(type.id).empty();
}

// A training slot with hero 0 is passed over, so an id of 0 matches no slot.
bool isTraining(const Player& player, int heroId) {
  return std::ranges::any_of(player.activity.data.train_info.rows,
                             [heroId](const TrainSlot& slot) { return slot.hero != 0 && slot.hero == heroId; });
}

}  // namespace

void HeroHetiWindow::create(const WindowParams&) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto& frame = find(fmt::format("item_{}", slot));
    frame.setTag(slot);
    frame.setVisible("img_lock", false);
    frame.onTap([this, slot] {
      // The recipe is looked up at the tap, since a later opening can bring another one. Slot 1
      // reads entry 0 of `req_id`.
      const HetiRow* shown = recipe();
      const int type = shown ? shown->req_id.at(slot - 1) : 0;
      if (type <= 0 || !tables().BasicHeros.find(type)) return;
      // The player may own no such hero, so a bare one of the type is made for the popup.
      get<ccHeroDetail>().show(std::make_shared<cHero>(player(), HeroData{.hero_id = type}), name());
    });
  }
  if (const ItemRow* pill = tables().BasicItems.find(kFusionPill)) ui().setImage("img_dan", pill->picture());
  ui().onTap("btn_exit", [this] { backToList(); });
  ui().onTap("btn_compose", [this] { compose(); });
  // A purchase redraws the pill counts alone; the materials and `ready_` stay as last shown.
  listen<ItemBought>([this] { showPills(); });
  listen<HeroFused>([this](const HeroFused& fused) {
    if (fused.hero) get<ccGetHero>().show(ShownHero::of(fused.hero->info()));
  });
  listen<HeroResultClosed>([this] { backToList(); });
}

void HeroHetiWindow::onEnter(const WindowParams& params) {
  showBars();
  if (const auto* opened = params.as<HetiParams>()) params_ = *opened;
  params.accept<UpdateParams>();
  update();
}

// Null when the id is not in the table, which callers check before use.
const HetiRow* HeroHetiWindow::recipe() const {
  return tables().BasicHeti.find(params_.recipe);
}

void HeroHetiWindow::update() {
  const HetiRow* shown = recipe();
  ready_ = false;
  if (!shown) return;
  const HeroRow& result = tables().BasicHeros[shown->hero_id];
  ui().setText("lbl_name", result.name);
  ui().setImage("img_hero", largePicture(result.icon));
  ui().setImage("img_quality", qualityPicture(result.grade));
  showPills();
  ui().setVisible("lbl_main", shown->req_hero_id > 0);
  // Must be true before the loop, as `showMaterial()` can only lower it: one missing material
  // among the eight slots leaves it false.
  ready_ = true;
  for (int slot = 1; slot <= kSlots; ++slot) showMaterial(slot, shown->req_id.at(slot - 1));
}

void HeroHetiWindow::showMaterial(int slot, int heroType) {
  auto& frame = find(fmt::format("item_{}", slot));
  // Clears what an earlier recipe left in the frame. A slot with no known type stops after this,
  // locked, and does not lower `ready_`.
  showPictureIn(frame, "");
  frame.setImage("ui_item_bg.png");
  frame.setVisible("img_lock", true);
  frame.setVisible("img_stars", false);
  const HeroRow* type = heroType > 0 ? tables().BasicHeros.find(heroType) : nullptr;
  if (!type) return;
  frame.setVisible("img_lock", false);
  showIcon(frame, *type);
  const bool there = isThere(player(), *type);
  // Set both ways, since the picture may still be grey from the last showing.
  if (Widget* picture = frame.tryFind("img_picture")) picture->setGrey(!there);
  ready_ = ready_ && there;
}

void HeroHetiWindow::showPills() {
  const HetiRow* shown = recipe();
  ui().setText("lbl_dan_amount", numberToText(player().items.getItemAmountById(kFusionPill)));
  ui().setText("lbl_dan_amount_1", numberToText(shown ? shown->req_number : 0));
}

void HeroHetiWindow::compose() {
  const HetiRow* shown = recipe();
  if (!shown) return;
  // Materials are tested before pills, so pills are offered only once the materials pass. With 10
  // needed and 4 held, the offer is for 6.
  if (!ready_) {
    return floatTexts().showFloatlabel(tables().errorText("1610", std::nullopt));
  }
  const Amount pills = player().items.getItemAmountById(kFusionPill);
  if (pills >= shown->req_number) return get<HeroHeTiConfirm>().show(*shown);
  if (const ItemRow* pill = tables().BasicItems.find(kFusionPill))
    get<ccItemBuy>().show(*pill, shown->req_number - pills);
}

void HeroHetiWindow::backToList() {
  windows().replaceWindow(kHeroListWindow, HeroListParams{.index = kFusionTab});
}

void HeroHeTiConfirm::show(const HetiRow& recipe) {
  if (!open()) return;
  ready_ = true;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const bool there = showMaterial(slot, recipe.req_id.at(slot - 1));
    ready_ = ready_ && there;
  }
  // The lambda takes the id by value, so the tap needs no reference to the row that was passed in.
  ui().onTap("btn_ok", [this, id = recipe.id] { fuse(id); });
  ui().onTap("btn_cancel", [this] { hide(); });
}

bool HeroHeTiConfirm::showMaterial(int slot, int heroType) {
  auto& panel = find(fmt::format("pnl_{}", slot));
  const HeroRow* type = heroType > 0 ? tables().BasicHeros.find(heroType) : nullptr;
  panel.setVisible(type != nullptr);
  // An unused slot hides its panel and counts as there, so it does not hold up the fusion.
  if (!type) return true;
  panel.setText("lbl_name", type->name);
  showIcon(panel.find("ImageView_635"), *type);
  // A type without a grade sits on the plain frame here, where the fusion screen gives it the neutral one.
  if (type->grade == 0) panel.find("ImageView_635").setImage("ui_item_bg.png");

  const auto owned = player().heros.getHerosByHeroId(type->id);
  const auto& first = owned.empty() ? nullptr : owned.front();
  const auto showType = [&panel](std::string_view text, Color color) {
    panel.setText("lbl_type", text);
    panel.setTextColor("lbl_type", color);
  };
  // A free hero is taken before fragments are even counted. One in the troop, in the camp or in
  // training does not qualify, and the fragments below must do instead.
  if (first && !first->getIsTroop() && !first->getIsCamp() && !isTraining(player(), first->id())) {
    panel.setText("lbl_level", levelText(first->level()));
    showType("英雄x1", kHeroTaken);
    return true;
  }
  const bool enough = hasFragments(player(), *type);
  panel.setText("lbl_level", enough ? fmt::format("数量X{}", type->number) : "数量不足");
  if (!first) {
    showType("碎片", kFragmentsTaken);
    return enough;
  }
  showType("碎片", kFragmentsOfBusyHero);
  // The hero failed the test for a free one above, so if it is neither in the troop nor in the
  // camp, it is training.
  const char* reason = first->getIsTroop() ? "(上阵中)" : first->getIsCamp() ? "(副将中)" : "(训练中)";
  panel.setText("lbl_name", type->name + reason);
  return enough;
}

void HeroHeTiConfirm::fuse(int recipe) {
  // A refusal leaves the popup open; otherwise it closes before the request goes out.
  if (!ready_) {
    messagebox().showText({.text = "英雄碎片不足，请将已上阵，副将中，训练中的英雄替换后再合体！"});
    return;
  }
  hide();
  get<HerosProxy>().heti(recipe);
}

}  // namespace tripod
