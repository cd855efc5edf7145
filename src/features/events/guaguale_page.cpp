#include "features/events/guaguale_page.h"

#include "common/pages/page_host.h"
#include "engine/widgets/eraser_layer.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/activity_proxy.h"
#include "shell/item_icon.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

constexpr Size kCoverSize{960, 640};
constexpr Vec2 kCoverAt{454.5, 452.5};
constexpr int kCoverZ = 2;

}  // namespace

void GuagualePage::create() {
  // A card that was being rubbed went with the former widgets; its gains are in.
  cover_ = nullptr;
  ui().setText("btn_gua/lbl_total_gold", player().config.guaguale_req);
  ui().onTap("btn_gua", [this] { buy(); });
}

void GuagualePage::onShow() {
  // A card revealed just before the page was hidden is put away now.
  if (revealed_ && cover_ != nullptr) reveal();
}

void GuagualePage::update() {
  const Player& p = player();
  ui().setText("lbl_times", p.config.guaguale_times_vip.forVip(p.role.vip) - p.role.guaguale);
}

void GuagualePage::buy() {
  // The card is laid on the page behind another tab too, which leaves it as it is; it goes only with the window.
  // A reply that finds the hall left has no card to lay: its gains show at once.
  get<ActivityProxy>().guaguale(lifetime().bind([this](const Drawn& bought) {
    if (!isBuilt()) return get<GetItem>().show(bought.items_list);
    update();
    lay(bought.items_list);
  }));
}

void GuagualePage::lay(const DisplayItems& prize) {
  // A card without a prize has nothing to hide.
  if (prize.empty() || cover_ != nullptr) return;
  prize_ = prize;
  revealed_ = false;
  ui().setVisible("btn_gua", false);
  ui().setEnabled("btn_gua", false);
  ui().setVisible("img_mask", false);
  showPictureIn(find("img_item"), prize.front().picture);
  ui().setText("lbl_amount", prize.front().amount);
  signals().emit(PagesLocked{true});
  auto& cover = ui().add<EraserLayer>(kCoverSize, "ggl_top_mask.png", [this](double percent) { onRubbed(percent); });
  cover.setName("pnl_cover");
  cover.setPosition(kCoverAt);
  cover.setZ(kCoverZ);
  cover_ = &cover;
}

void GuagualePage::onRubbed(double percent) {
  if (revealed_ || percent < kRevealPercent) return;
  revealed_ = true;
  get<GetItem>().show(prize_);
  // The cover is still reporting: it goes on the next frame.
  after(0, [this] { reveal(); });
}

void GuagualePage::reveal() {
  if (cover_ != nullptr) cover_->removeFromParent();
  cover_ = nullptr;
  ui().setVisible("btn_gua", true);
  ui().setEnabled("btn_gua", true);
  ui().setVisible("img_mask", true);
  signals().emit(PagesLocked{false});
}

}  // namespace tripod
