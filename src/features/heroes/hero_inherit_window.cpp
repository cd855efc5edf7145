/*
 * Gathers a target hero, a donor picked in another window and a pill, and sends the three as one
 * inheritance. Picking replaces this window and comes back with `DonorParams`, while `params_` and
 * the check boxes hold the rest meanwhile. `donor_` is dropped on a fresh opening, and when a
 * reply names a target or the donor is gone from the collection. `update()` redraws the rest, but
 * the two level labels only when both heroes are there, so other places preset or clear them.
 */
#include "features/heroes/hero_inherit_window.h"

#include "common/display/requirement_label.h"
#include "common/popups/item_buy.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "proxy/heros_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

/// By check box, from 1.
constexpr int kPills[] = {kInheritPill, kGreaterInheritPill};
// This list and the next run in step with `kPills`: index 0 belongs to check box 1.
constexpr const char* kPillFrames[] = {"ImageView_1578_1", "ImageView_1578_1_0"};
constexpr const char* kPillAmounts[] = {"lbl_amount_1", "lbl_amount_2"};

}  // namespace

void HeroInheritWindow::create(const WindowParams&) {
  pills_.attach(ui(), {"cb_item_1", "cb_item_2"});
  for (int i = 0; i < 2; ++i) {
    if (const ItemRow* pill = tables().BasicItems.find(kPills[i])) showIcon(find(kPillFrames[i]), *pill);
  }
  ui().onTap("ImageView_1578_0", [this] { pickDonor(); });
  ui().onTap("btn_ok", [this] { inherit(); });
  ui().onTap("btn_close", [this] { close(); });
  listen<HeroInherited>([this](const HeroInherited& inherited) {
    // A reply that names no hero of ours says nothing, and keeps the donor unless the reply has used it up: a donor
    // that has left the collection can be sent no more.
    const bool consumed = donor_ && !player().heros.getHeroById(donor_->id());
    if (!inherited.target && !consumed) return;
    donor_ = nullptr;
    update();
    // Cleared by hand, and after `update()`, which leaves these two labels alone when there is no
    // donor.
    ui().setText("lbl_level_left", "");
    ui().setText("lbl_level_right", "");
    if (inherited.target) tell("传承成功！");
  });
  listen<ItemBought>([this] { update(); });
}

void HeroInheritWindow::onEnter(const WindowParams& params) {
  showBars();
  // Back from the picker only the donor changes; the target, the parent and the chosen pill stay
  // as they were.
  if (const auto* back = params.as<DonorParams>()) {
    donor_ = back->donor;
  } else if (const auto* opened = params.as<HeroParams>()) {
    params_ = *opened;
    donor_ = nullptr;
    pills_.select(1);
    if (params_.hero) {
      ui().setText("lbl_level_left", levelText(params_.hero->level()));
      // Level 0 stands on the right until a donor brings its own.
      ui().setText("lbl_level_right", levelText(0));
    }
  }
  params.accept<UpdateParams>();
  update();
}

void HeroInheritWindow::update() {
  auto& target = find("ImageView_1578");
  if (params_.hero) {
    showIcon(target, params_.hero->info());
    ui().setText("lbl_name", params_.hero->name());
    ui().setText("lbl_level", levelText(params_.hero->level()));
  }
  auto& donor = find("ImageView_1578_0");
  // The hint gives way to the donor once there is one.
  ui().setVisible("lbl_pick_donor", !donor_);
  ui().setText("lbl_donor_name", donor_ ? donor_->name() : "");
  ui().setText("lbl_donor_level", donor_ ? levelText(donor_->level()) : "");
  if (donor_) {
    showIcon(donor, donor_->info());
  } else {
    showEmptyIcon(donor);
  }
  showLevels();
  for (int i = 0; i < 2; ++i) {
    // One pill of either kind pays for an inheritance, whatever the levels.
    showRequirement(find(kPillAmounts[i]), player().items.getItemAmountById(kPills[i]), 1, kWhite);
  }
}

// Without a donor the labels keep what they last said: the fresh opening's levels, or nothing after a success.
void HeroInheritWindow::showLevels() {
  if (!params_.hero || !donor_) return;
  // With a target at level 20 and a donor at 45, the left label gives 20 and the right one 45.
  ui().setText("lbl_level_left", levelText(params_.hero->level()));
  ui().setText("lbl_level_right", levelText(donor_->level()));
}

void HeroInheritWindow::pickDonor() {
  if (!params_.hero) return;
  HeroSelectParams picker{.candidates = player().heros.getNoTroopListByLevel(params_.hero->level())};
  picker.onChosen = [this](const std::shared_ptr<cHero>& hero, const Scope&) {
    // The picker has replaced this window, so the donor travels in the parameters, and `onEnter()`
    // takes it up and redraws.
    windows().replaceWindow(kName, DonorParams{hero});
  };
  // Closing the picker does not come back here but goes on to this window's own parent.
  picker.onClose = [this] { close(); };
  windows().replaceWindow(kHeroSelectWindow, std::move(picker));
}

void HeroInheritWindow::inherit() {
  const int pill = kPills[pills_.selected() - 1];
  // The pill is tested first, so a tap without one offers a purchase even before a donor is
  // picked.
  if (player().items.getItemAmountById(pill) < 1) {
    if (const ItemRow* row = tables().BasicItems.find(pill)) get<ccItemBuy>().show(*row, 1);
    return;
  }
  if (!donor_ || !params_.hero) return;
  // The check box number becomes the enum value as it is, so the order of the boxes and the
  // numbering of `InheritPill` must stay in step.
  get<HerosProxy>().inherit(donor_->id(), params_.hero->id(), HerosProxy::InheritPill{pills_.selected()});
}

void HeroInheritWindow::close() {
  if (!params_.parent.empty()) windows().replaceWindow(params_.parent, UpdateParams{});
}

}  // namespace tripod
