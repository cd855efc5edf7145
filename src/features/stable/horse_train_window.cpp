/*
 * Shows one mount with its training prices and sends the training requests. `onEnter` keeps the
 * mount and the name of the parent window in `params_`; replies replace only the mount, so the way
 * back stays the same. Each new mount is followed by `update`, which redraws the whole screen from
 * it.
 */
#include "features/stable/horse_train_window.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "common/display/info_card.h"
#include "common/display/mount_card.h"
#include "data/pictures.h"
#include "features/stable/horse_talent.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/horse.h"
#include "model/role.h"
#include "proxy/horse_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

/// Keeps a coin beside its price, however long the price is.
void placeCoin(Widget& coin, const Widget& price) {
  // Counts from the price's position less its width: a price at x 400 and 80 wide puts the coin at
  // 400 - 80 - 30 = 290. The coin keeps its height.
  constexpr double kGap = 30;
  coin.setPosition({price.position().x - price.size().width - kGap, coin.position().y});
}

}  // namespace

void HorseTrainWindow::create(const WindowParams&) {
  ui().onTap("btn_train", [this] {
    // The mount is read at the tap, so a second training uses the one from the last reply.
    if (params_.horse) get<HorseProxy>().train(params_.horse->id(), false);
  });
  ui().onTap("btn_train_gold", [this] {
    if (params_.horse) get<HorseProxy>().train(params_.horse->id(), true);
  });
  ui().onTap("btn_talent", [this] { get<ccHorseTalent>().show(params_.horse); });
  ui().onTap("btn_close", [this] { leave(); });
  showBars();
  listen<HorseTrained>([this](const HorseTrained& trained) {
    if (!trained.mount) return;
    params_.horse = trained.mount;
    update();
  });
  listen<HorseTalentsChanged>([this](const HorseTalentsChanged& changed) {
    if (!changed.mount) return;
    params_.horse = changed.mount;
    update();
    // The talent popup holds its own pointer to the mount and would go on showing the old one
    // without this call.
    get<ccHorseTalent>().update(changed.mount);
  });
}

void HorseTrainWindow::onEnter(const WindowParams& params) {
  params_ = params.get<MountParams>();
  update();
}

void HorseTrainWindow::update() {
  if (!params_.horse) return;
  const cHorse& mount = *params_.horse;
  const HorseRow& type = mount.info();
  showTalentRows(ui(), mount);
  ui().setText("lbl_name", type.name);
  ui().setText("lbl_level", levelText(mount.level()));
  ui().setText("lbl_power", numberToText(mount.getPower()));
  // A mount of level 12 costs 100 * 12 = 1200 silver.
  ui().setText("lbl_sliver", kSilverPerLevel * mount.level());
  ui().setText("lbl_gold", player().config.horse_train_stone);
  // Has to follow the texts above, because the coin's place depends on the width of the price.
  placeCoin(find("ImageView_2359"), find("lbl_sliver"));
  placeCoin(find("ImageView_2359_0"), find("lbl_gold"));
  // The trainings left: a cap of 20 for the player's VIP level and 5 done show 15.
  ui().setText("lbl_potential", player().config.horse_train_max.forVip(player().role.vip) - mount.data.train_number);
  ui().setImage("img_quality", qualityPicture(type.grade));
  showMountExp(ui(), tables(), mount, "LoadingBar_2368");
  showFirstAttribute(ui(), mount, mount.level(), "Label_2361", "lbl_attr1");
  ui().setImage("img_picture", largePicture(type.icon));
}

void HorseTrainWindow::leave() {
  // The lineup is the one parent that gets parameters. Any other is reopened by name, and an empty
  // name leads to the stable.
  if (params_.parent == kLineupWindow) return windows().replaceWindow(kLineupWindow, UpdateParams{});
  windows().replaceWindow(params_.parent.empty() ? std::string(kHorseWindow) : params_.parent);
}

}  // namespace tripod
