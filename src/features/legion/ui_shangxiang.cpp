/*
 * Offers three kinds of incense, and once one has been offered shows that one alone with smoke
 * rising. The prices, rewards and taps are set once from the config in create, along with the
 * endless fire and smoke animations. update then arranges the page by the legion info's shangxiang
 * value, where 0 means nothing offered yet and any other value is the kind chosen.
 */
#include "features/legion/ui_shangxiang.h"

#include <fmt/core.h>

#include "engine/actions.h"
#include "model/config.h"
#include "model/config_values.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {
namespace {

constexpr int kKinds = 3;
constexpr double kFrameSeconds = 0.1;
constexpr double kSmokeFadeSeconds = 0.5;
constexpr double kKindX[kKinds] = {108, 320, 533};
constexpr double kOfferedX = 320;
/// Where the caption stands beside the price.
constexpr double kCaptionX = 50;

// Numbers the pictures from 1: "jt_fire" with 3 gives jt_fire_01.png to jt_fire_03.png. The 0 is
// fixed text, so the names keep two digits up to a count of 9.
std::vector<std::string> frames(std::string_view stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(fmt::format("{}_0{}.png", stem, i));
  return names;
}

std::string button(int kind) {
  return fmt::format("btn_shangxiang_{}", kind);
}

std::string description(int kind) {
  return fmt::format("lbl_desc_{}", kind);
}

}  // namespace

uiShangXiang::uiShangXiang(Client& client)
    : Page(client, {"brisko/juntuan_shangxiang_ui.json", "jt_btn_shangxiang", "上香"}) {}

void uiShangXiang::create() {
  for (int kind = 1; kind <= kKinds; ++kind) {
    const Incense* incense = player().config.shangxiang.find(kind);
    // A kind without a config entry gets no price, description or tap.
    if (!incense) continue;
    Widget& offer = find(button(kind));
    // Silver is the price whenever it is not 0, otherwise ingots are. The icon below repeats the
    // test and must agree with it.
    offer.setText("lbl_price", fmt::format("{}", incense->gold != 0 ? incense->gold : incense->stone));
    offer.setImage("img", incense->gold != 0 ? "icon_sliver.png" : "icon_gold.png");
    ui().setText(description(kind), fmt::format("体力+{}\n功勋+{}\n军团经验+{}", incense->action_point, incense->honour,
                                                incense->guild_exp));
    ui().onTap(button(kind), [this, kind] { get<JunTuanProxy>().shangxiang(kind); });
  }
  for (const char* fire : {"img_fire_left", "img_fire_right"}) {
    // Started here and not in update, where each refresh would start another endless action.
    find(fire).runAction(act::repeatForever(act::animate(frames("jt_fire", 3), kFrameSeconds)));
  }
  find("img_smoke").runAction(act::repeatForever(act::animate(frames("jt_smoke", 6), kFrameSeconds)));
}

void uiShangXiang::update() {
  const auto& info = player().juntuan.info;
  if (!info) return;
  const int offered = info->shangxiang;
  for (int kind = 1; kind <= kKinds; ++kind) {
    Widget& offer = find(button(kind));
    // With kind 2 offered, button 2 stays, disabled and without its price, at x 320, and buttons 1
    // and 3 are hidden.
    const bool shown = offered == 0 || offered == kind;
    offer.setVisible(shown);
    offer.setEnabled(offered == 0);
    offer.setX(offered == 0 ? kKindX[kind - 1] : kOfferedX);
    offer.setVisible("img", offered == 0);
    offer.setVisible("lbl_price", offered == 0);
    Widget& caption = offer.find("caption_word");
    // With the price gone the caption moves to the middle of the button: 100 on one 200 wide.
    caption.setX(offered == 0 ? kCaptionX : offer.size().width / 2);
    Widget& desc = find(description(kind));
    desc.setVisible(offered == 0);
    desc.setX(kKindX[kind - 1]);
  }
  Widget& smoke = find("img_smoke");
  // The fade runs only as the smoke goes from hidden to shown, so later updates do not restart it.
  // The test has to come before setVisible below, and the opacity drops to 0 first so that the
  // smoke does not flash up in full.
  if (offered != 0 && !smoke.isVisible()) {
    smoke.setOpacity(0);
    smoke.runAction(act::fadeIn(kSmokeFadeSeconds));
  }
  smoke.setVisible(offered != 0);
}

}  // namespace tripod
