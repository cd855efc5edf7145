/*
 * Builds a tree of bones from an animation and moves it along one movement at a time. Starting a
 * movement rewinds the clock and poses the bones at once; each update then advances the clock,
 * poses again, delivers the cues that have come due and finally completes the movement or begins
 * the next round. Handlers run in the middle of a step and may start, stop or pause playback, so
 * the step checks after start and cue handlers whether it may go on.
 */
#include "engine/armature.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/animation.h"
#include "engine/layout_properties.h"
#include "engine/stage.h"

namespace tripod {
namespace {

/// Stands in for a movement that does not exist.
const Movement kNoMovement;

// Clamps because an overshooting ease can leave the range: 260 becomes 255, where a bare cast
// would wrap to 4.
std::uint8_t toByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

void applyPose(Bone& bone, const BoneData& data, const Pose& pose) {
  const Vec2 position{pose[Channel::kX], pose[Channel::kY]};
  // The turn moves a copy round the parent's origin and is also added to its own rotation, so
  // copies stand like the spokes of a wheel.
  bone.setPosition(data.turn == 0 ? position : Transform::rotation(data.turn).apply(position));
  bone.setRotation(pose[Channel::kRotation] + data.turn);
  bone.setScale(pose[Channel::kScaleX], pose[Channel::kScaleY]);
  bone.setOpacity(toByte(pose[Channel::kOpacity]));
  bone.setTint({toByte(pose[Channel::kRed]), toByte(pose[Channel::kGreen]), toByte(pose[Channel::kBlue])});
}

bool switchesDisplays(const Animation& animation, std::size_t bone) {
  return std::ranges::any_of(animation.movements, [bone](const Movement& movement) {
    return !movement.tracks[bone].channels[Channel::kDisplay].empty();
  });
}

}  // namespace

Armature::Armature(Stage& stage, std::string_view animation) : Widget(stage) {
  setUpdating(true);
  load(animation);
}

void Armature::load(std::string_view animation) {
  animationName_ = animation;
  // No name gives an animation without bones or movements, and nothing is reported.
  animation_ = animation.empty() ? std::make_shared<Animation>() : stage().animations().get(animation);
  makeBones();
}

void Armature::makeBones() {
  bones_.clear();
  for (const BoneData& data : animation_->bones) {
    // Parents come earlier in the list, so theirs is already made.
    Node& parent = data.parent ? static_cast<Node&>(*bones_[*data.parent]) : *this;
    // Under a bone, z 0 is kept for its displays, whenever they are given.
    const int z = data.parent && data.z >= 0 ? data.z + 1 : data.z;
    Bone& bone = parent.addChild(bones_.emplace_back(stage().make<Bone>()), z);
    bone.setAdditive(data.additive);
    bone.showDisplay(static_cast<int>(data.rest[Channel::kDisplay]));
    int index = 0;
    for (const Json& display : data.displays) bone.setDisplay(stage().layouts().build(display), index++);
    applyPose(bone, data, data.rest);
  }
}

Bone& Armature::bone(std::string_view name) {
  // The fault of a missing file has been reported; its user goes on with bones that stand still.
  if (animation_->movements.empty()) return add<Bone>();
  const auto& bones = animation_->bones;
  // Copies share a name; this finds the first, the one without turn or delay.
  const auto found = std::ranges::find(bones, name, &BoneData::name);
  if (found == bones.end()) {
    throw std::runtime_error(fmt::format("the animation \"{}\" has no bone \"{}\"", animationName_, name));
  }
  return *bones_[static_cast<std::size_t>(found - bones.begin())];
}

void Armature::play(std::string_view movement, std::optional<bool> loop) {
  const auto& movements = animation_->movements;
  const auto found = std::ranges::find(movements, movement, &Movement::name);
  if (found != movements.end()) return start(*found, loop);
  // With no movements at all there is nothing to add: either no animation was named or its failure
  // has been reported.
  if (!movements.empty()) {
    stage().log().report(fmt::format("the animation \"{}\" has no movement \"{}\"", animationName_, movement));
  }
  start(kNoMovement, false);
}

void Armature::play(int index, std::optional<bool> loop) {
  const auto& movements = animation_->movements;
  const bool exists = index >= 0 && std::cmp_less(index, movements.size());
  // An index out of range becomes a name such as "#7", which then takes the path of an unknown
  // movement.
  play(exists ? movements[static_cast<std::size_t>(index)].name : fmt::format("#{}", index), loop);
}

void Armature::start(const Movement& movement, std::optional<bool> loop) {
  ++run_;
  movement_ = &movement;
  looping_ = loop.value_or(movement.loop);
  time_ = 0;
  nextCue_ = 0;
  playing_ = true;
  // The start is announced by the next update, not here.
  announced_ = paused_ = false;
  pose();
}

void Armature::stop() {
  ++run_;
  playing_ = false;
}

std::string Armature::movement() const {
  return movement_ ? movement_->name : "";
}

void Armature::onMovementEvent(std::function<void(MovementEvent event, const std::string& movement)> handler) {
  movementHandler_.set(std::move(handler));
}

void Armature::readLayout(LayoutProperties& properties) {
  Widget::readLayout(properties);
  load(properties.text("animation").value_or(""));
  speed_ = properties.number("speed").value_or(speed_);
  const auto movement = properties.text("movement");
  // Read before the early return, so that both count as read even when the armature is not to
  // play.
  const auto loop = properties.flag("loop");
  if (!properties.flag("playing").value_or(true)) return;
  movement ? play(*movement, loop) : play(0, loop);
}

std::shared_ptr<Node> Armature::cloneSelf() const {
  auto copy = std::make_shared<Armature>(*this);
  // Until this call the copied list still holds the original's bones. The animation itself is
  // shared, so the movement pointer stays valid in the copy.
  copy->makeBones();
  if (playing_) copy->start(*movement_, looping_);
  return copy;
}

void Armature::update(double seconds) {
  if (!playing_ || paused_) return;
  const unsigned run = run_;
  if (!std::exchange(announced_, true)) movementHandler_(MovementEvent::kStart, movement_->name);
  if (isInterrupted(run)) return;

  time_ += seconds * speed_;
  pose();
  const auto& cues = movement_->cues;
  while (nextCue_ < cues.size() && cues[nextCue_].time <= time_ + kTimeTolerance) {
    // The index moves on before the handler runs: a handler that pauses does not get the same cue
    // again after resuming, and one that plays anew finds its reset to 0 untouched.
    frameHandler_(cues[nextCue_++].event);
    if (isInterrupted(run)) return;
  }
  if (time_ + kTimeTolerance >= movement_->duration) complete();
}

bool Armature::isInterrupted(unsigned run) const {
  return run != run_ || paused_ || !isOnStage();
}

void Armature::pose() {
  const double duration = movement_->duration;
  for (std::size_t index = 0; index < movement_->tracks.size(); ++index) {
    const BoneData& data = animation_->bones[index];
    double time = std::min(time_, duration) - data.delay;
    // A delayed copy in a loop shows the end of the cycle before its turn comes: duration 1, delay
    // 0.2 and time 0.1 give 1 - 0.1 = 0.9. The remainder covers delays longer than the cycle.
    // Without a loop the copy waits at 0.
    if (time < 0) time = looping_ && duration > 0 ? duration + std::fmod(time, duration) : 0;
    const Pose pose = movement_->tracks[index].poseAt(time, data.rest);
    applyPose(*bones_[index], data, pose);
    // If no movement switches this bone's display, the one set from outside is left alone.
    if (switchesDisplays(*animation_, index)) bones_[index]->showDisplay(static_cast<int>(pose[Channel::kDisplay]));
  }
}

void Armature::complete() {
  // The state is settled before the handlers run, so a movement that they start is not
  // overwritten.
  playing_ = looping_;
  // Carries the surplus into the next round: 1.02 of a duration of 1 leaves 0.02. The tolerance
  // can end a movement slightly early, hence the floor at 0.
  time_ = std::max(0.0, time_ - movement_->duration);
  nextCue_ = 0;
  movementHandler_(looping_ ? MovementEvent::kLoopComplete : MovementEvent::kComplete, movement_->name);
  completeHandler_();
  if (removeOnComplete_) removeFromParent();
}

}  // namespace tripod
