/*
 * Connects a new client to its surroundings and then opens its first screen. `wireClient` must run
 * before `startClient`, since it sets the device id, the native hooks and the features that the
 * first screen may need. The hooks turn requests of the native part into dialogs, defaults and
 * movements of the stage.
 */
#include "app/start.h"

#include "app/features.h"
#include "app/payment_dialog.h"
#include "app/platform_dialog.h"
#include "base/log.h"
#include "common/bars/bars.h"
#include "common/popups/friend_hero_info.h"
#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/user_defaults.h"
#include "model/activity_config.h"
#include "model/player.h"
#include "native/native.h"
#include "shell/message_box.h"
#include "shell/modals.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

// The id is made on the first start and flushed at once, so that later starts find the same one.
std::string deviceId(UserDefaults& defaults) {
  constexpr auto kKey = "device_id";
  if (defaults.get(kKey).empty()) {
    defaults.set(kKey, Native::makeDeviceId());
    defaults.flush();
  }
  return defaults.get(kKey);
}

/// A desktop has no motor, so the picture trembles instead.
void tremble(Node& root, int milliseconds) {
  constexpr int kSwingMilliseconds = 80;
  constexpr double kQuarterSwing = kSwingMilliseconds / 4000.0;
  constexpr Vec2 kReach{4, 0};
  // A tremble in progress is left to finish, and a request during it is dropped, so two movements
  // never pull at the root together.
  if (root.hasActions()) return;
  // The quarters take 0.02, 0.04 and 0.02 seconds, 80 ms in all, and end at the origin, so the
  // picture is not left displaced.
  const Action swing = act::sequence({act::moveTo(kQuarterSwing, kReach), act::moveTo(2 * kQuarterSwing, -kReach),
                                      act::moveTo(kQuarterSwing, {0, 0})});
  // The count is rounded up past the request: 200 ms gives 1 + 200 / 80 = 3 swings, and 0 ms still
  // gives one.
  root.runAction(act::repeat(swing, 1 + milliseconds / kSwingMilliseconds));
}

}  // namespace

void wireClient(Client& client) {
  client.native().setDeviceId(deviceId(client.defaults()));

  // The hooks hold the client by reference, so none may be called once it is gone.
  NativeHooks& hooks = client.native().hooks();
  hooks.patchCode = [&client] { return client.defaults().get("patch_code"); };
  hooks.showExitConfirm = [&client] { client.get<PlatformDialog>().askToQuit(); };
  hooks.showUserCenter = [&client] { client.get<PlatformDialog>().showUserCenter(); };
  hooks.showPayment = [&client](const PaymentOrder& order, PaymentAnswer answer) {
    client.get<PaymentDialog>().show(order, std::move(answer));
  };
  hooks.vibrate = [&client](int milliseconds) { tremble(client.stage().root(), milliseconds); };

  client.player().onMisconfiguredActivity = [&client] {
    client.get<MessageBox>().showText({.text = ActivityOpened::kMisconfiguredText});
  };
  client.stage().onBackKey([&client] { client.get<QuitDialog>().backToHome(); });
  client.get<BGM>();
  client.get<SE>();
  client.get<Bars>();
  // Lineups of other players show over any screen.
  client.get<ccFriendHeroInfo>();
  registerFeatures(client);
}

void startClient(Client& client) {
  // Any result but 1 leaves the first screen unopened.
  if (client.native().jniHelperInit() != 1) return;
  client.log().guard([&client] { client.get<WindowFactory>().replaceWindow(kSplashWindow); });
}

}  // namespace tripod
