#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace tripod {

class Stage;

/// The values of a bone that keyframes change, each on its own.
struct Channel {
  enum Index { kX, kY, kScaleX, kScaleY, kRotation, kOpacity, kRed, kGreen, kBlue, kDisplay, kCount };
};
using Pose = std::array<double, Channel::kCount>;

enum class Ease { kLinear, kIn, kOut, kInOut, kBack, kStep };

struct Keyframe {
  double time = 0;
  double value = 0;
  Ease ease = Ease::kLinear;  ///< Of the way to this keyframe.
};

/// The keyframes of one bone in one movement.
struct Track {
  std::array<std::vector<Keyframe>, Channel::kCount> channels;

  /// Each channel sets out from `rest` at time 0 and stays at its last keyframe.
  Pose poseAt(double time, Pose rest) const;
};

struct Movement {
  struct Cue {
    double time = 0;
    std::string event;
  };

  std::string name;
  double duration = 0;
  bool loop = false;
  std::vector<Track> tracks;  ///< By the index of the bone.
  std::vector<Cue> cues;      ///< In the order of their times.
};

struct BoneData {
  std::string name;
  std::optional<std::size_t> parent;  ///< An earlier bone.
  std::vector<Json> displays;         ///< Layout descriptions.
  Pose rest{0, 0, 1, 1, 0, 255, 255, 255, 255, 0};
  int z = 0;
  bool additive = false;
  /// What sets the copies of a bone apart: degrees about the parent's origin, and seconds.
  double turn = 0;
  double delay = 0;
};

/// The content of an animation file.
struct Animation {
  std::vector<BoneData> bones;
  std::vector<Movement> movements;  ///< Empty only when the file is missing or broken.
};

class Animations {
 public:
  explicit Animations(Stage& stage) : stage_(stage) {}

  /// Reads "ani/NAME.json" once. A missing or broken file is reported and gives an empty animation.
  std::shared_ptr<const Animation> get(std::string_view name);
  /// Asks without reporting.
  bool exists(std::string_view name) const;
  void purge() { animations_.clear(); }

 private:
  Stage& stage_;
  std::map<std::string, std::shared_ptr<const Animation>> animations_;
};

}  // namespace tripod
