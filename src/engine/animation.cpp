/*
 * Loads animations by name and works out a bone's pose at a given moment. A file is parsed on
 * first request and the shared result kept until a purge, while poses are computed afresh from the
 * keyframes, channel by channel, with nothing remembered between calls.
 */
#include "engine/animation.h"

#include <cmath>

#include "base/asset_loader.h"
#include "base/log.h"
#include "engine/animation_reader.h"
#include "engine/json_asset.h"
#include "engine/stage.h"

namespace tripod {
namespace {

double curve(Ease ease, double t) {
  constexpr double kOvershoot = 1.7;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kIn: return t * t;
    case Ease::kOut: return t * (2 - t);
    case Ease::kInOut: return t * t * (3 - 2 * t);
    // Runs past 1 before settling: t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875.
    case Ease::kBack: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::kStep: return 0;
  }
  return t;
}

double valueAt(const std::vector<Keyframe>& keyframes, double time, double rest) {
  Keyframe from{0, rest};
  for (const Keyframe& to : keyframes) {
    // From time 0 on, keyframes with equal times are passed together, so the later one wins and
    // the division never meets a zero span.
    if (time + kTimeTolerance < to.time) {
      return std::lerp(from.value, to.value, curve(to.ease, (time - from.time) / (to.time - from.time)));
    }
    from = to;
  }
  return from.value;
}

std::string pathOf(std::string_view name) {
  return fmt::format("ani/{}.json", name);
}

}  // namespace

Pose Track::poseAt(double time, Pose rest) const {
  for (std::size_t channel = 0; channel < Channel::kCount; ++channel) {
    if (!channels[channel].empty()) rest[channel] = valueAt(channels[channel], time, rest[channel]);
  }
  return rest;
}

std::shared_ptr<const Animation> Animations::get(std::string_view name) {
  const std::string path = pathOf(name);
  auto& known = animations_[path];
  if (known) return known;
  Animation animation;
  stage_.log().guard([&] {
    // Assigned only on success, so a failed read leaves the animation empty, and that result is
    // kept too.
    locateErrors(path, [&] { animation = readAnimation(readJsonAsset(stage_.assets(), path), stage_.layouts()); });
  });
  return known = std::make_shared<Animation>(std::move(animation));
}

bool Animations::exists(std::string_view name) const {
  return stage_.assets().locate(pathOf(name)).has_value();
}

}  // namespace tripod
