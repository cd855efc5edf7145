#pragma once

#include <vector>

#include "features/battle/effects.h"

namespace tripod {

/// The animations that a display step has started and that must end before the next step:
/// `waits.add(fx::showBlock(node, waits.ended()))`.
class AnimationWaits {
 public:
  void add(Armature& animation);
  /// The end callback for an animation that is to be added; it also calls `then`.
  fx::Ended ended(std::function<void()> then = {}) const;

  bool empty() const { return playing_->empty(); }
  void pause() const;
  void resume() const;

 private:
  using Animations = std::vector<std::shared_ptr<Armature>>;

  std::shared_ptr<Animations> playing_ = std::make_shared<Animations>();
};

}  // namespace tripod
