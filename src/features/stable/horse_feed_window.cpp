/*
 * Lets the player select equipment and see what it would do for a mount before feeding it.
 * update() draws the mount as it is and refills the grid; a change of selection runs preview(),
 * which draws the level it would reach. feed() sends the selected ids, and the HorseFed signal
 * brings back the mount to draw next.
 */
#include "features/stable/horse_feed_window.h"

#include "common/display/info_card.h"
#include "common/display/mount_card.h"
#include "common/display/progress.h"
#include "data/hero_rows.h"
#include "model/config.h"
#include "model/equip.h"
#include "model/exp_curve.h"
#include "model/formatters.h"
#include "model/horse.h"
#include "model/role_equip.h"
#include "proxy/equip_proxy.h"
#include "shell/item_icon.h"

namespace tripod {

void HorseFeedWindow::create(const WindowParams&) {
  grid_.attach(ui(), {.fillCell =
                          [this](Widget& cell, int candidate) {
                            const cEquip& piece = *food_[candidate];
                            showTypeCard(cell, piece.info(), "ImageView_2419");
                            cell.setText("lbl_level", levelText(piece.level()));
                          },
                      .onChange = [this] { preview(); }});
  ui().onTap("btn_ok", [this] { feed(); });
  ui().onTap("btn_cancel", [this] { leave(); });
  showBars();
  listen<HorseFed>([this](const HorseFed& fed) {
    // A signal without a mount changes nothing; otherwise the new mount replaces the old one
    // before update() reads it.
    if (!fed.mount) return;
    params_.horse = fed.mount;
    update();
  });
}

void HorseFeedWindow::onEnter(const WindowParams& params) {
  params_ = params.get<MountParams>();
  update();
}

void HorseFeedWindow::update() {
  if (!params_.horse) return;
  const cHorse& mount = *params_.horse;
  ui().setText("lbl_name", mount.info().name);
  ui().setText("lbl_level", levelText(mount.level()));
  showMountExp(ui(), tables(), mount, "LoadingBar_2368");
  showIcon(find("ImageView_1578_0"), mount.info());
  ui().setText("lbl_talent", mount.getTalentStr());
  showFirstAttribute(ui(), mount, mount.level(), "lbl_attr1_name", "lbl_attr1");
  // The second label starts at the current level too, and preview() later overwrites this one
  // alone, leaving the first for comparison.
  showFirstAttribute(ui(), mount, mount.level(), "lbl_attr1_name", "lbl_attr1_0");
  // Cells look up their piece in food_ by index, so the list is replaced before the grid is
  // offered it.
  food_ = player().equip.getNoEquipList();
  grid_.offerAll(food_);
}

void HorseFeedWindow::preview() {
  if (!params_.horse) return;
  const cHorse& mount = *params_.horse;
  // A grade that is absent from horse_feed is worth 0.
  const Amount gained = grid_.selectedWorth(food_, [this](const cEquip& piece) {
    const Amount* worth = player().config.horse_feed.find(piece.info().grade);
    return worth ? *worth : 0;
  });
  const MountStanding standing =
      mountStanding(tables().BasicExp, mount.level(), mount.data.exp, gained, tables().BasicExp.lastKey());
  showMountStanding(ui(), "LoadingBar_2368", standing);
  ui().setText("lbl_level", levelText(standing.level));
  showFirstAttribute(ui(), mount, standing.level, "lbl_attr1_name", "lbl_attr1_0");
}

void HorseFeedWindow::feed() {
  if (!params_.horse) return;
  const std::vector<int> fed = grid_.selectedIds(food_);
  // An empty selection sends no request.
  if (!fed.empty()) get<EquipProxy>().feed(params_.horse->id(), fed);
}

void HorseFeedWindow::leave() {
  // The lineup gets UpdateParams when it was the opener; any other parent leads back to the
  // stable.
  if (params_.parent == kLineupWindow) return windows().replaceWindow(kLineupWindow, UpdateParams{});
  windows().replaceWindow(kHorseWindow);
}

}  // namespace tripod
