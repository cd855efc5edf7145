/*
 * Runs the shake game on two sources of samples that meet in feel(): the device's acceleration,
 * and drag(), which turns finger swings into made-up samples. feel() ignores what is no more than
 * rest, passes middling forces to rattle() for show, and ends the game on a strong one by emitting
 * ShakeGameWon. Weak shakes do not add up, but swings do, through swings_.
 */
#include "features/camp/camp_shake.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "common/display/motions.h"
#include "data/camp_rows.h"
#include "data/tables.h"
#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "features/camp/debris.h"
#include "features/camp/game_won.h"
#include "native/native.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr PopupStyle kStyle{.z = 100, .animated = false};

/// In units of gravity, which a device at rest feels too.
constexpr double kWinningForce = 1.5;
constexpr double kRestingForce = 1.05;
// Swing n gives 1.05 + 0.08 * n, so the fifth reaches 1.45 and the sixth, at 1.53, wins.
constexpr double kForcePerSwing = 0.08;
constexpr double kSwingLength = 50;
constexpr int kVibrationMilliseconds = 500;

constexpr double kLeastTilt = 7;
constexpr double kMostTilt = 20;
constexpr double kTiltSeconds = 0.06;
constexpr double kSettleSeconds = 0.6;
constexpr int kMostBits = 9;
/// Where the bits come loose.
constexpr Rect kCrown{210, 540, 220, 150};

bool isShakeTask(const CampTaskRow& task) {
  return task.type == CampTaskType::kShake;
}

}  // namespace

ccCampShake::ccCampShake(Client& client) : Popup(client, "brisko/blank_ui.json", kStyle) {}

void ccCampShake::show(const CampReward& reward, const CampTaskRow* task) {
  reward_ = reward;
  if (!open()) return;
  // A null task or one of another type is replaced by the first shake task in the table; if there
  // is none, prop_ is 0.
  if (!task || !isShakeTask(*task)) task = tables().BasicCampTask.firstWhere(isShakeTask);
  prop_ = task ? task->id : 0;
  swings_ = 0;

  playAnimation(ui(), "camp_shake", kDesignSize.center());
  ui().setImage("img_prop", fmt::format("camp/shaken_{}.png", prop_));
  ui().onTouch([this](const Touch& touch) { drag(touch); });
  stage().onAcceleration(scope(), [this](Acceleration sample) { feel(sample); });
}

void ccCampShake::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) {
    direction_ = 0;
    turn_x_ = touch.point.x;
  }
  if (touch.phase != TouchPhase::kMoved) return;
  const double moved = touch.point.x - turn_x_;
  // The finger is still going the way of the last swing, so the turning point moves along with it.
  // After a swing to the right that runs on to x = 180, the next counts at 130.
  if (moved * direction_ < 0) {
    turn_x_ = touch.point.x;
  } else if (std::abs(moved) >= kSwingLength) {
    const int way = moved > 0 ? 1 : -1;
    direction_ = -way;
    turn_x_ = touch.point.x;
    feel({.x = way * (kRestingForce + kForcePerSwing * ++swings_)});
  }
}

void ccCampShake::feel(Acceleration sample) {
  // The strongest single axis counts, not the length of the whole vector.
  const double force = std::max({std::abs(sample.x), std::abs(sample.y), std::abs(sample.z)});
  if (force <= kRestingForce) return;
  if (force <= kWinningForce) {
    // Maps the range from 1.05 to 1.5 onto 0 to 1, with the side taken from x. The first swing, at
    // 1.13, gives about 0.18.
    return rattle(std::copysign((force - kRestingForce) / (kWinningForce - kRestingForce), sample.x));
  }
  // Hidden before the signal, as the camp window answers it by opening the reward popup.
  hideAtOnce();
  native().doVibrator(kVibrationMilliseconds);
  signals().emit(ShakeGameWon{reward_});
}

/// `strength` runs from -1 to 1, and its sign is the side.
void ccCampShake::rattle(double strength) {
  const double share = std::abs(strength);
  se().play("sounds/camp_rattle.mp3");
  ui().setPercent("bar_force", share * 100);

  Widget& prop = find("img_prop");
  // Ends the tilt of an earlier sample, so that two rotations do not pull at the prop together.
  prop.stopAllActions();
  prop.runAction(
      act::sequence({act::rotateTo(kTiltSeconds, std::copysign(std::lerp(kLeastTilt, kMostTilt, share), strength)),
                     act::easeElasticOut(act::rotateTo(kSettleSeconds, 0))}));
  // The bound is a fraction, so the count rounds up: a share of 0.18 gives 1.6 and so two bits,
  // and a full share gives nine.
  for (int count = 0; count < kMostBits * share; ++count) {
    auto& bit = ui().add<ImageView>(fmt::format("camp/shaken_{}_bit.png", prop_));
    bit.setPosition(kCrown.x + kCrown.width * random().fraction(), kCrown.y + kCrown.height * random().fraction());
    knockAway(bit, random());
  }
}

}  // namespace tripod
