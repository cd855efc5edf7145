/*
 * Fills the popup with one mount's card, talents, experience, first attribute and picture, then
 * settles the buttons. `offerActions` chooses between two endings: three buttons for an owned
 * mount opened on the lineup, or a shorter frame without them. The buttons go through `leaveFor`,
 * which switches the window and then drops the popup.
 */
#include "common/popups/horse_info.h"

#include "common/display/info_card.h"
#include "common/display/mount_card.h"
#include "data/pictures.h"
#include "model/horse.h"
#include "shell/params/horse_params.h"
#include "shell/params/lineup_params.h"

namespace tripod {
namespace {

/// The height of the buttons' band at the foot of the frame, which a popup that only shows does without.
constexpr double kButtonBand = 80;

}  // namespace

void ccHorseInfo::show(const HorseInfoParams& params) {
  if (!params.horse || !open()) return;
  const cHorse& mount = *params.horse;
  showInfoCard(ui(), mount, "img_item_bg");
  if (params.genius) {
    std::vector<const GeniusRow*> talents;
    // These point into `params.genius`, whose rows stay in place for the length of this call.
    for (const GeniusRow& talent : *params.genius) talents.push_back(&talent);
    showTalentRows(ui(), talents, mount.info().genius_max);
  } else {
    showTalentRows(ui(), mount);
  }
  showMountExp(ui(), tables(), mount, "bar_exp");
  showFirstAttribute(ui(), mount, mount.level(), "lbl_attr0_name", "lbl_attr0");
  ui().setImage("img_picture", largePicture(mount.info().icon));
  offerActions(params);
}

void ccHorseInfo::offerActions(const HorseInfoParams& params) {
  // Both conditions are needed: an owned mount opened with index 0 is shown without buttons too.
  const bool owned = params.horse->id() != 0 && params.index > 0;
  for (const char* button : {"btn_change", "btn_feed", "btn_train"}) {
    find(button).setVisible(owned);
    find(button).setEnabled(owned);
  }
  if (!owned) return dropButtonBand();
  // The screens change the mount itself, so they are handed the one that the player owns.
  const auto mount = std::const_pointer_cast<cHorse>(params.horse);
  ui().onTap("btn_change", [this, index = params.index] { leaveFor(kHorseSelectWindow, ChangeParams{index}); });
  ui().onTap("btn_feed",
             [this, mount] { leaveFor(kHorseFeedWindow, MountParams{.horse = mount, .parent = kLineupWindow}); });
  ui().onTap("btn_train",
             [this, mount] { leaveFor(kHorseTrainWindow, MountParams{.horse = mount, .parent = kLineupWindow}); });
}

void ccHorseInfo::dropButtonBand() {
  Widget& frame = find("pnl_frame");
  frame.setSize({frame.size().width, frame.size().height - kButtonBand});
  // Children are placed from the frame's foot, so they move down by the height cut off to keep
  // their distance from the top. In a frame cut from 500 to 420, a child at 450 goes to 370 and is
  // still 50 below the edge.
  for (const auto& child : frame.children()) child->setY(child->position().y - kButtonBand);
}

void ccHorseInfo::leaveFor(std::string window, WindowParams params) {
  windows().replaceWindow(std::move(window), std::move(params), Leave::kKeep);
  hideAtOnce();
}

}  // namespace tripod
