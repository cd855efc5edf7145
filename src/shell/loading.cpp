/*
 * Opens the overlay undimmed, then darkens its panel and picks a random hint unless the caller
 * wants it transparent.
 */
#include "shell/loading.h"

#include "base/random.h"
#include "engine/widgets/panel.h"

namespace tripod {
namespace {

constexpr int kHintDim = 125;

constexpr const char* kHints[] = {
    "装备士兵可以提高战斗力",
    "士兵损失后需要及时补充",
    "破损的装备可以进行修复",
    "通过培养丹可将潜力转化为属性",
    "每天12点、18点可以吃包子恢复体力",
    "部分英雄可以通过合体进阶",
    "部分英雄可以通过功勋及强化丹进阶",
    "步兵克制弓兵",
    "弓兵克制骑兵",
    "骑兵克制步兵",
    "通过兵符可以招募到更强的士兵",
    "部分英雄可以通过功勋及强化丹进阶",
    "部分英雄可以通过功勋及进阶丹进阶",
};

}  // namespace

Loading::Loading(Client& client)
    : Popup(client, "brisko/loading_ui.json", {.z = z_order::kBusy, .animated = false, .dim = 0}) {}

void Loading::show(bool transparent) {
  // While the overlay is up, `open()` returns false, so a later call changes neither dimming nor
  // hint, even after a transparent first call.
  if (!open() || transparent) return;
  find<Panel>("pnl_loading").setColor(kBlack.withAlpha(kHintDim));
  ui().setText("lbl_desc", random().pick(kHints));
}

}  // namespace tripod
