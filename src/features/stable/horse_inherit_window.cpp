/*
 * Pairs a target mount with a donor and sends both ids to `HorseProxy`. Entering with
 * `MountParams` sets the target and drops the donor; the picker's callbacks come back with
 * `DonorParams`, which carry no target, so `target_` has to last through that trip. The
 * `HorseInherited` reply makes its mount the new target, and every change is drawn through
 * `update`.
 */
#include "features/stable/horse_inherit_window.h"

#include "model/formatters.h"
#include "model/horse.h"
#include "model/role_horse.h"
#include "proxy/horse_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

enum InheritType { kLevelOnly = 1, kWithTalents = 2 };

void showMountIn(Widget& frame, const cHorse* mount) {
  // The frame is reset before the icon is drawn, and a null mount stops after the reset.
  frame.setImage("ui_item_bg.png");
  showPictureIn(frame, "");
  if (mount) showIcon(frame, mount->info());
}

}  // namespace

void HorseInheritWindow::create(const WindowParams&) {
  auto& talents = find<CheckBox>("cb_item_2");
  for (const auto& child : talents.children()) {
    if (auto* caption = dynamic_cast<Widget*>(child.get())) {
      // A tap on a widget inside the box toggles the box as well.
      caption->onTap([this] {
        auto& box = find<CheckBox>("cb_item_2");
        box.setSelected(!box.isSelected());
      });
    }
  }
  ui().onTap("ImageView_1578_0", [this] { pickDonor(); });
  ui().onTap("btn_ok", [this] { inherit(); });
  ui().onTap("btn_close", [this] { windows().replaceWindow(kHorseWindow); });
  listen<HorseInherited>([this](const HorseInherited& inherited) {
    if (!inherited.mount) return;
    target_ = inherited.mount;
    donor_ = nullptr;
    update();
    tell("传承成功！");
  });
}

void HorseInheritWindow::onEnter(const WindowParams& params) {
  showBars();
  if (const auto* back = params.as<DonorParams>()) {
    // Closing the picker brings a null donor, which drops one chosen before.
    donor_ = back->donor;
  } else if (const auto* opened = params.as<MountParams>()) {
    target_ = opened->horse;
    donor_ = nullptr;
  }
  update();
}

void HorseInheritWindow::update() {
  showMountIn(find("ImageView_1578"), target_.get());
  if (target_) {
    ui().setText("lbl_name", target_->info().name);
    ui().setText("lbl_level", levelText(target_->level()));
  }
  showMountIn(find("ImageView_1578_0"), donor_.get());
  // With a target of level 12 and a donor of level 30 the two labels read 12 and 30; without a
  // donor neither gets a level.
  ui().setText("lbl_level_left", donor_ && target_ ? levelText(target_->level()) : "");
  ui().setText("lbl_level_right", donor_ ? levelText(donor_->level()) : "");
}

void HorseInheritWindow::pickDonor() {
  if (!target_) return;
  // The target's level limits the candidates, so there is nothing to offer before a target is set.
  MountSelectParams picker{.candidates = player().horse.getNoEquipListByLevel(target_->level())};
  picker.onChosen = [this](const auto& mounts, const Scope&) {
    windows().replaceWindow(kName, DonorParams{mounts.front()});
  };
  picker.onClose = [this] { windows().replaceWindow(kName, DonorParams{}); };
  windows().replaceWindow(kHorseSelectWindow, std::move(picker), Leave::kKeep);
}

void HorseInheritWindow::inherit() {
  if (!target_ || !donor_) return;
  const bool talents = find<CheckBox>("cb_item_2").isSelected();
  get<HorseProxy>().inherit(donor_->id(), target_->id(), talents ? kWithTalents : kLevelOnly);
}

}  // namespace tripod
