/*
 * Holds a share of each added animation until its end callback takes it off the list, so an empty
 * list means that nothing is left to wait for.
 */
#include "features/battle/animation_waits.h"

#include "engine/armature.h"

namespace tripod {

void AnimationWaits::add(Armature& animation) {
  playing_->push_back(share(animation));
}

fx::Ended AnimationWaits::ended(std::function<void()> then) const {
  return [list = std::weak_ptr(playing_), then = std::move(then)](const Armature& animation) {
    // The callback does not keep the list alive; `then` runs even if the list is gone.
    if (const auto playing = list.lock())
      std::erase_if(*playing, [&](const auto& each) { return each.get() == &animation; });
    if (then) then();
  };
}

void AnimationWaits::pause() const {
  for (const auto& animation : *playing_) animation->pause();
}

void AnimationWaits::resume() const {
  for (const auto& animation : *playing_) animation->resume();
}

}  // namespace tripod
