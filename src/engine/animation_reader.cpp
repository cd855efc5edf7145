/*
 * Turns the JSON of an animation into bones and movements, checking it on the way. Bones are read
 * first, because tracks are stored by bone index and a bone's name stands for all its copies. A
 * movement then gathers its tracks, cues and length from the keyframes. Each description is
 * wrapped in properties that are read one by one, and whatever is left unread is rejected. A fault
 * is thrown up through the callers, which add where it happened.
 */
#include "engine/animation_reader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json_asset.h"
#include "engine/layout.h"
#include "engine/layout_properties.h"

namespace tripod {
namespace {

using Bones = std::vector<BoneData>;

/// Calls `take` for each channel that the properties give a value.
void readChannels(LayoutProperties& properties, const std::function<void(Channel::Index, double)>& take) {
  if (const auto at = properties.point("at")) {
    take(Channel::kX, at->x);
    take(Channel::kY, at->y);
  }
  // In a rest pose a later value overwrites an earlier one, so "x" or "y" given beside "at" wins.
  if (const auto x = properties.number("x")) take(Channel::kX, *x);
  if (const auto y = properties.number("y")) take(Channel::kY, *y);
  if (const auto scale = properties.scale("scale")) {
    take(Channel::kScaleX, scale->x);
    take(Channel::kScaleY, scale->y);
  }
  if (const auto rotation = properties.number("rotation")) take(Channel::kRotation, *rotation);
  if (const auto opacity = properties.number("opacity")) take(Channel::kOpacity, *opacity);
  if (const auto tint = properties.color("tint")) {
    take(Channel::kRed, tint->r);
    take(Channel::kGreen, tint->g);
    take(Channel::kBlue, tint->b);
  }
  if (const auto display = properties.integer("display")) take(Channel::kDisplay, *display);
}

/// A bone and its copies share their name.
std::vector<std::size_t> bonesNamed(const Bones& bones, const std::string& name) {
  std::vector<std::size_t> found;
  for (std::size_t index = 0; index < bones.size(); ++index) {
    if (bones[index].name == name) found.push_back(index);
  }
  return found;
}

std::vector<Json> readDisplays(LayoutProperties& properties, Layouts& layouts) {
  std::vector<Json> displays = properties.value("displays").items();
  // The picture becomes display 0, ahead of the listed ones, which is the one shown at rest unless
  // "display" says otherwise.
  if (const auto picture = properties.text("image")) displays.insert(displays.begin(), *picture);
  const Json& anchor = properties.value("anchor");
  const Json& size = properties.value("size");
  for (Json& display : displays) {
    // A bare text is short for an image with the bone's anchor and size; a full description has to
    // carry its own.
    if (display.isText()) display = Json{{"type", "image"}, {"image", display}, {"anchor", anchor}, {"size", size}};
    layouts.build(display);  // Brings its faults to light while the file can still be named.
  }
  return displays;
}

void readBone(const Json& description, Layouts& layouts, Bones& bones) {
  LayoutProperties properties(description, {}, layouts);
  BoneData bone{.name = properties.text("name").value_or("")};
  if (bone.name.empty() || !bonesNamed(bones, bone.name).empty()) throw std::runtime_error("needs a name of its own");
  if (const auto parent = properties.text("parent")) {
    const auto candidates = bonesNamed(bones, *parent);
    // No candidate means an unknown or later bone; several mean a parent with copies, which leaves
    // open which one to follow.
    if (candidates.size() != 1) throw std::runtime_error("the parent must be an earlier bone without copies");
    bone.parent = candidates.front();
  }
  bone.displays = readDisplays(properties, layouts);
  bone.z = properties.integer("z").value_or(0);
  bone.additive = properties.flag("additive").value_or(false);
  readChannels(properties, [&](Channel::Index channel, double value) { bone.rest[channel] = value; });

  // A count below 1 still makes one bone, and the division in the next line cannot meet zero.
  const int copies = std::max(1, properties.integer("copies").value_or(1));
  const double turn = properties.number("turn").value_or(360.0 / copies);
  const double stagger = properties.number("stagger").value_or(0);
  properties.rejectUnread();
  // Copy 0 has neither turn nor delay. Four copies with a stagger of 0.1 stand at 0, 90, 180 and
  // 270 degrees and run 0, 0.1, 0.2 and 0.3 seconds late.
  for (int copy = 0; copy < copies; ++copy) {
    bone.turn = turn * copy;
    bone.delay = stagger * copy;
    bones.push_back(bone);
  }
}

/// Adds the keyframes' events to `cues` and returns the time of the last keyframe.
double readKeyframes(const Json& keyframes, Layouts& layouts, Track& track, std::vector<Movement::Cue>& cues) {
  if (!keyframes.isList()) throw std::runtime_error("expected a list of keyframes");
  double latest = 0;
  for (const Json& keyframe : keyframes.items()) {
    LayoutProperties properties(keyframe, {}, layouts);
    const double time = properties.number("t").value_or(-1);
    // A missing "t" counts as -1 and so fails here like any negative time. Equal times pass, which
    // lets a value jump.
    if (time < latest) throw std::runtime_error("each keyframe needs a time \"t\" no earlier than the one before");
    latest = time;
    const Ease ease =
        properties.choice<Ease>("ease", {"linear", "in", "out", "in_out", "back", "step"}).value_or(Ease::kLinear);
    readChannels(properties, [&](Channel::Index channel, double value) {
      // A display is an index and cannot be blended, so it switches at its keyframe whatever the
      // ease.
      track.channels[channel].push_back({time, value, channel == Channel::kDisplay ? Ease::kStep : ease});
    });
    if (const auto event = properties.text("event")) cues.push_back({time, *event});
    properties.rejectUnread();
  }
  return latest;
}

void readTrack(const Json::Field& keyframes, const Bones& bones, Layouts& layouts, Movement& movement) {
  const auto copies = bonesNamed(bones, keyframes.first);
  if (copies.empty()) throw std::runtime_error("there is no such bone");
  Track track;
  // Read once for all copies, so an event comes once however many copies share the track.
  const double end = readKeyframes(keyframes.second, layouts, track, movement.cues);
  for (const std::size_t index : copies) {
    movement.tracks[index] = track;
    // Without a loop the movement lasts until the latest copy is done: keyframes ending at 1 with
    // delays of 0, 0.1 and 0.2 give 1.2. A loop stays at 1, since late copies wrap round within
    // the cycle.
    movement.duration = std::max(movement.duration, end + (movement.loop ? 0 : bones[index].delay));
  }
}

Movement readMovement(const Json::Field& description, const Bones& bones, Layouts& layouts) {
  LayoutProperties properties(description.second, {}, layouts);
  Movement movement{.name = description.first, .loop = properties.flag("loop").value_or(false)};
  // Must precede the tracks, which are stored by index. A bone that the movement does not mention
  // keeps an empty track and thus its rest pose.
  movement.tracks.resize(bones.size());
  for (const Json::Field& keyframes : properties.value("bones").fields()) {
    locateErrors(keyframes.first, [&] { readTrack(keyframes, bones, layouts, movement); });
  }
  for (const auto& [event, time] : properties.value("events").fields()) {
    if (!time.isNumber()) throw std::runtime_error("the event \"" + event + "\" needs a time");
    movement.cues.push_back({time.toNumber(), event});
  }
  // Cues arrive bone by bone, but playback walks them with a single index and needs them in order
  // of time. At equal times the keyframes' events stay ahead of those listed under "events".
  std::ranges::stable_sort(movement.cues, {}, &Movement::Cue::time);
  const double lastCue = movement.cues.empty() ? 0 : movement.cues.back().time;
  // A given duration may cut keyframes short or hold the last pose longer, but it may not leave
  // out a cue.
  movement.duration = properties.number("duration").value_or(std::max(movement.duration, lastCue));
  if (movement.duration < lastCue) throw std::runtime_error("an event lies beyond the duration");
  properties.rejectUnread();
  return movement;
}

}  // namespace

Animation readAnimation(const Json& file, Layouts& layouts) {
  LayoutProperties properties(file, {}, layouts);
  Animation animation;
  for (const Json& bone : properties.value("bones").items()) {
    locateErrors(bone["name"].toText("bone"), [&] { readBone(bone, layouts, animation.bones); });
  }
  for (const Json::Field& movement : properties.value("movements").fields()) {
    locateErrors(movement.first,
                 [&] { animation.movements.push_back(readMovement(movement, animation.bones, layouts)); });
  }
  properties.rejectUnread();
  // Armature takes an empty list of movements as the sign of an animation that could not be read,
  // so a readable file must have one.
  if (animation.movements.empty()) throw std::runtime_error("there is no movement");
  return animation;
}

}  // namespace tripod
