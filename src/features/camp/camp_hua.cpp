/*
 * Runs the slash game from touch to reward. The blade layer feeds each touch to onBlade, which
 * turns entries into the target into strikes; a strike lowers the health, draws the cut and fells
 * stakes to match. Once the health is 0, the end of the touch starts finish(), which plays the
 * flight and then emits SlashGameWon with the reward kept since show().
 */
#include "features/camp/camp_hua.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/random.h"
#include "common/display/motions.h"
#include "data/camp_rows.h"
#include "data/pictures.h"
#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/widgets/blade_layer.h"
#include "features/camp/debris.h"
#include "features/camp/game_won.h"
#include "model/player.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr Size kBladeSize{960, 640};
constexpr int kBladeZ = 2;
constexpr int kHintZ = 3;
constexpr auto kHint = "camp_hua";

constexpr Rect kTarget{215, 338, 230, 360};
constexpr int kFullHealth = 100;
constexpr int kDamage = 15;
constexpr int kHighestMultiplier = 2;
/// The bamboo that the target hides behind falls as its health does.
constexpr int kStakes = 6;

constexpr Vec2 kFlight{600, 600};
constexpr double kFlightSeconds = 1;
// Four full turns within the one second of flight.
constexpr double kFlightDegrees = 1440;
constexpr double kFlightScale = 0.5;

}  // namespace

ccCampHua::ccCampHua(Client& client) : Popup(client, "brisko/camp_hua_ui.json", {.animated = false}) {}

void ccCampHua::show(const CampReward& reward, const CampTaskRow& task) {
  reward_ = reward;
  if (!open()) return;
  // The popup can be shown again for a later task, so the state of the last game is reset here.
  health_ = kFullHealth;
  stakes_felled_ = 0;
  finishing_ = false;
  ui().setImage("img_head", largePicture(task.npc_id));

  ui().add<BladeLayer>(kBladeSize, [this](TouchPhase phase, Vec2 point) { onBlade(phase, point); }).setZ(kBladeZ);
  playAnimation(ui(), kHint, kDesignSize.center()).setZ(kHintZ);
}

void ccCampHua::onBlade(TouchPhase phase, Vec2 point) {
  if (finishing_) return;
  if (phase == TouchPhase::kBegan) {
    // A new touch starts as if outside, so its first move inside the target counts as a strike.
    in_target_ = false;
    if (Widget* hint = ui().tryFind(kHint)) hint->removeFromParent();
  } else if (phase == TouchPhase::kMoved) {
    // Only the step from outside to inside strikes. Moving about within the target does nothing
    // more, but leaving and coming back in the same touch strikes again.
    if (kTarget.contains(point) && !in_target_) strike(point - last_point_);
    in_target_ = kTarget.contains(point);
  } else if (health_ == 0) {
    // Reached when a touch is over, so the target does not fly off in the middle of the final
    // stroke.
    finish();
  }
  last_point_ = point;
}

void ccCampHua::strike(Vec2 stroke) {
  // Seeded by the clock, so the strokes of one second are all as strong.
  const int damage = kDamage * Random(player().now()).between(1, kHighestMultiplier);
  // A stroke takes 15 or 30, so the game needs four to seven of them. The floor at 0 matters to
  // the bar and to the test for exactly 0 in onBlade.
  health_ = std::max(health_ - damage, 0);
  ui().setPercent("bar_hp", health_);
  jolt(find("img_head"));
  showCut(stroke, damage);
  fellStakes();
}

void ccCampHua::showCut(Vec2 stroke, int damage) {
  se().play("sounds/camp_slash.mp3");
  Armature& cut = playAnimation(ui(), "camp_cut", kTarget.center());
  cut.find("pnl_gash").setRotation(headingOf(stroke));
  cut.setText("lbl_damage", -damage);
  cut.removeOnComplete();
}

void ccCampHua::fellStakes() {
  // Integer division decides how many stakes should be down: at health 70, 70 * 6 / 100 is 4, so
  // two have fallen; at 0 all six have. The loop catches up when one stroke fells several.
  while (stakes_felled_ < kStakes - health_ * kStakes / kFullHealth) {
    knockAway(find(fmt::format("img_stake_{}", ++stakes_felled_)), random());
  }
}

void ccCampHua::finish() {
  // Makes onBlade ignore further touches, which would otherwise start a second flight and emit the
  // win twice.
  finishing_ = true;
  se().play("sounds/camp_fly.mp3");
  find("bar_hp_background").removeFromParent();
  const Action flight = act::spawn({act::rotateBy(kFlightSeconds, kFlightDegrees), act::moveBy(kFlightSeconds, kFlight),
                                    act::scaleTo(kFlightSeconds, kFlightScale)});
  find("img_head").runAction(flight);
  after(kFlightSeconds, [this] {
    hideAtOnce();
    signals().emit(SlashGameWon{reward_});
  });
}

}  // namespace tripod
