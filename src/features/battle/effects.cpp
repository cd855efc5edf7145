/*
 * Plays the battle's short animations and signs as children of the node they belong to. place()
 * adds an armature without starting it, and its callers then choose the movement to play.
 * Animations whose end is reported pass through endAt(), which takes them off the node and then
 * calls `ended`. Signs remove themselves through their own action sequence, while markers and the
 * glow loop until keepLoop() is told to hide them. No list of running effects is kept here:
 * whether a loop is showing is read from the node's children by tag.
 */
#include "features/battle/effects.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/armature.h"
#include "engine/layout.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets.h"

namespace tripod::fx {
namespace {

// On a hero, markers lie over effects, and numbers and signs over both.
constexpr int kMarkerZ = 1;
constexpr int kNumberZ = 2;
constexpr int kStartZ = 10;

// keepLoop() finds and removes children by tag, so these values must stay apart from the Marker
// values, 1001 to 1003, which are tags on nodes too.
constexpr int kGlowTag = 100;
constexpr int kAttackSignTag = 2001;
constexpr int kDefenceSignTag = 2002;
constexpr int kMissTag = 2003;

// The animation's name becomes the child's name as well. Nothing plays yet: the caller still has
// to call play().
Armature& place(Node& node, std::string_view animation, Vec2 at, int z, double speed) {
  Armature& armature = node.addChild(node.stage().make<Armature>(animation), z);
  armature.setName(animation);
  armature.setPosition(at);
  armature.setSpeed(speed);
  return armature;
}

/// Ends the animation at that frame event, or at the end of its movement if that comes first.
Armature& endAt(Armature& armature, std::string event, Ended ended) {
  // Both handlers below get their own copy of this, so either can end the animation. `ended` may
  // be empty, and it runs last, when the animation has already left its node.
  const auto finish = [&armature, ended = std::move(ended)] {
    armature.stop();
    armature.removeFromParent();
    if (ended) ended(armature);
  };
  armature.onComplete(finish);
  armature.onFrameEvent([finish, event = std::move(event)](const std::string& reached) {
    if (reached == event) finish();
  });
  return armature;
}

// Builds the picture that showNumber() hangs on its carrier: the signed amount in the font of its
// kind, with a backdrop behind it for a critical hit.
std::shared_ptr<Node> numberDisplay(Stage& stage, Number kind, double amount) {
  constexpr double kSpacing = -4;
  // A card's name runs down its left edge: the number stands in the part of the card to the right of it.
  constexpr double kWidest = 106;
  constexpr double kClearOfName = 17;
  auto display = stage.make<Node>();
  if (kind == Number::kCritical) display->add<ImageView>("combat_crit_bg.png").setPosition(kClearOfName, -10);
  const char* font = kind == Number::kHeal ? "add_hp" : kind == Number::kCritical ? "crit_hit" : "dec_hp";
  auto& number = display->add<BitmapLabel>(font, (kind == Number::kHeal ? "+" : "-") + numberToText(amount));
  number.setName("lbl_number");
  number.setX(kClearOfName);
  number.setSpacing(kSpacing);
  // Only shrinks, never enlarges: a label 212 wide gets a scale of 0.5 and so fills the 106
  // available, while one 80 wide keeps its size.
  if (number.size().width > kWidest) number.setScale(kWidest / number.size().width);
  return display;
}

/// Pops, then drifts up or down and is gone.
void showSign(Node& node, const std::string& picture, int tag, int direction, double driftSeconds) {
  constexpr double kPop = 1.5;
  constexpr double kDrift = 100;
  auto& sign = node.addChild(node.stage().make<ImageView>(picture), kNumberZ);
  sign.setTag(tag);
  // The second scaling undoes the first, so the sign drifts at its own size. `direction`
  // multiplies the distance: 1 moves it by +100 and -1 by -100. With a drift of 0.2 seconds the
  // sign is gone after 0.36.
  sign.runAction(act::sequence({act::scaleBy(0.08, kPop), act::scaleBy(0.08, 1 / kPop),
                                act::moveBy(driftSeconds, {0, direction * kDrift}), act::removeSelf()}));
}

// "attack" with 1 gives combat_status_attack_up.png. A direction of 0 counts as a fall.
std::string changePicture(std::string_view stat, int direction) {
  return fmt::format("combat_status_{}_{}.png", stat, direction > 0 ? "up" : "down");
}

const char* animationOf(Marker marker) {
  return marker == Marker::kDamageOverTime ? "dot_1001" : marker == Marker::kStun ? "buff_1002" : "dot_1002";
}

/// Keeps a looping animation on the node or off it. Returns the animation when it is new.
Armature* keepLoop(Node& node, std::string_view animation, int tag, bool shown) {
  if (!shown) node.removeChildrenByTag(tag);
  // A loop that is already there is left running, so repeated calls neither restart it nor stack a
  // second one. Null therefore means hidden or unchanged.
  if (!shown || node.findByTag(tag)) return nullptr;
  Armature& loop = place(node, animation, node.size().center(), kMarkerZ, kAniSpeed);
  loop.setTag(tag);
  loop.play();
  return &loop;
}

}  // namespace

std::vector<std::string> prepare(Stage& stage, const std::vector<std::string>& animations) {
  // These are added whatever the caller names; an animation listed twice does no harm, since
  // pictures are collected once.
  std::vector<std::string> all{"combat_start",
                               "block",
                               "death",
                               animationOf(Marker::kDamageOverTime),
                               animationOf(Marker::kStun),
                               animationOf(Marker::kSilence)};
  all.insert(all.end(), animations.begin(), animations.end());
  std::vector<std::string> pictures;
  for (const std::string& name : all) {
    // Empty names, and names for which the stage has no animation, are passed over, so callers
    // need not filter their lists.
    if (name.empty() || !stage.animations().exists(name)) continue;
    for (const BoneData& bone : stage.animations().get(name)->bones) {
      for (const Json& display : bone.displays) {
        for (std::string& picture : picturesNamedIn(display)) {
          // Several bones and animations may share a picture; it keeps the place of its first
          // appearance.
          if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(std::move(picture));
        }
      }
    }
  }
  stage.pictures().prefetch(pictures);
  return pictures;
}

Armature& showStart(Node& screen, Ended ended) {
  Armature& banner = place(screen, "combat_start", kDesignSize.center(), kStartZ, 1);
  banner.play();
  return endAt(banner, "end", std::move(ended));
}

// Plays only the movement "in" at the node's origin, and ends at its "inEnd" event or when the
// movement completes.
Armature& showChargeUp(Node& node, std::string_view animation, Ended ended) {
  Armature& charge = place(node, animation, {}, 0, 1);
  charge.play("in");
  return endAt(charge, "inEnd", std::move(ended));
}

Armature& showEffect(Node& node, std::string_view animation, Vec2 at, Ended ended) {
  Armature& effect = place(node, animation, at, 0, kAniSpeed);
  effect.play("effect");
  return endAt(effect, "effectEnd", std::move(ended));
}

Armature& showNumber(Node& node, Number kind, double amount, double below, Ended ended) {
  // `below` is turned into a negative y: 20 puts the number at y -20, under one shown with 0.
  Armature& carrier = place(node, "dec_hp", {0, -below}, kNumberZ, kAniSpeed);
  // The carrier supplies the motion and its bone "Layer2" the place for the number, which is put
  // there before the carrier starts playing.
  carrier.bone("Layer2").setDisplay(numberDisplay(node.stage(), kind, amount));
  carrier.play();
  return endAt(carrier, "", std::move(ended));
}

Armature& showBlock(Node& node, Ended ended) {
  // At the markers' height, so that damage numbers stay readable over the shield.
  Armature& shield = place(node, "block", {}, kMarkerZ, 1);
  shield.play();
  return endAt(shield, "", std::move(ended));
}

void showMiss(Node& node) {
  showSign(node, "combat_miss.png", kMissTag, 1, 0.2);
}

void showAttackChange(Node& node, int direction) {
  showSign(node, changePicture("attack", direction), kAttackSignTag, direction, 0.2);
}

void showDefenceChange(Node& node, int direction) {
  showSign(node, changePicture("defence", direction), kDefenceSignTag, direction, 0.4);
}

void showDeath(Node& holder) {
  // No end is attached, so nothing here takes the animation away when it has played.
  place(holder, "death", {0, 60}, 0, 1).play();
}

void setMarker(Node& node, Marker marker, bool shown) {
  keepLoop(node, animationOf(marker), static_cast<int>(marker), shown);
}

void setGlow(Node& button, bool shown) {
  // The scale is set only on a new glow; one that is already showing has it.
  if (Armature* glow = keepLoop(button, "skill_enable", kGlowTag, shown)) glow->setScale(1.3);
}

}  // namespace tripod::fx
