/*
 * Plays two logos in turn, two seconds each, and then opens the start screen. The platform string
 * decides which logo comes first. Each logo step takes what follows it as a callback, so the same
 * two methods serve both orders. Both steps draw into one layer, which they empty first, and both
 * keep their pending callback in the single timer.
 */
#include "features/login/splash_window.h"

#include "base/asset_loader.h"
#include "common/display/motions.h"
#include "engine/armature.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/panel.h"
#include "native/native.h"

namespace tripod {
namespace {

constexpr double kLogoSeconds = 2;
constexpr double kMakerLogoSpeed = 0.5;
/// One picture of the maker's animation: the sheet that holds it is not shown again after the splash.
constexpr auto kMakerLogoSheet = "maker_ring.png";

struct ChannelLogo {
  const char* url;
  Color color;
  bool comesFirst = false;
};

// A channel that is not listed, the empty one included, gets the common logo on black, after the
// maker's. Of the listed ones only "baidu" is shown ahead of it.
ChannelLogo logoOf(std::string_view channel) {
  if (channel == "downjoy" || channel == "downjoy_android") return {"images/downjoy_logo.png", kWhite};
  if (channel == "baidu") return {"images/baidu_logo.png", kBlack, true};
  return {"images/logo.png", kBlack};
}

}  // namespace

void SplashWindow::onEnter(const WindowParams&) {
  hideBars();
  timer_.cancel();
  const auto finish = [this] { openStartScreen(); };
  if (logoOf(native().getPlatform()).comesFirst) {
    showChannelLogo([this, finish] { showMakerLogo(finish); });
  } else {
    showMakerLogo([this, finish] { showChannelLogo(finish); });
  }
}

void SplashWindow::onExit(bool) {
  stage().pictures().drop(kMakerLogoSheet);
}

void SplashWindow::showMakerLogo(const std::function<void()>& then) {
  find<Panel>("pnl_color").setColor(kBlack);
  playAnimation(clearBackground(), "Korvel_logo", kDesignSize.center()).setSpeed(kMakerLogoSpeed);
  timer_ = after(kLogoSeconds, then);
}

void SplashWindow::showChannelLogo(const std::function<void()>& then) {
  const ChannelLogo logo = logoOf(native().getPlatform());
  // With no picture to show, the sequence moves on within this call, so the channel step takes no
  // time and leaves the background as it was.
  if (!client().assets().locate(logo.url)) return then();
  find<Panel>("pnl_color").setColor(logo.color);
  auto& picture = clearBackground().add<ImageView>(logo.url);
  picture.setName("img_logo");
  picture.setPosition(kDesignSize.center());
  timer_ = after(kLogoSeconds, then);
}

Widget& SplashWindow::clearBackground() {
  Widget& layer = find("layerBackground");
  layer.removeAllChildren();
  return layer;
}

void SplashWindow::openStartScreen() {
  windows().fillBackground();
  windows().replaceWindow(kStartWindow);
}

}  // namespace tripod
