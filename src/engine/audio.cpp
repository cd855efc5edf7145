/*
 * Finds music and effects by asset name, hands their files to the device and reports those that
 * fail, without throwing for them itself.
 */
#include "engine/audio.h"

#include "base/asset_loader.h"
#include "base/log.h"
#include "engine/backend.h"

namespace tripod {

Audio::Audio(AudioDevice& device, const AssetLoader& assets, Log& log) : device_(device), assets_(assets), log_(log) {}

void Audio::playMusic(const std::string& name, bool loop) {
  stopMusic();
  const auto file = assets_.locate(name);
  if (!file || !device_.playMusic(*file, loop)) return log_.report("missing or unplayable music: " + name);
  // Set only on success; after a failure the old music is stopped and the name stays empty.
  music_ = name;
}

void Audio::stopMusic() {
  device_.stopMusic();
  music_.clear();
}

std::optional<int> Audio::playEffect(const std::string& name) {
  // Effects that are switched off are skipped silently, before the file is even looked for.
  if (!effectsEnabled_) return std::nullopt;
  const auto file = assets_.locate(name);
  if (!file || !device_.playEffect(*file)) {
    log_.report("missing or unplayable sound: " + name);
    return std::nullopt;
  }
  // Only effects that started use up an id.
  return ++effectsPlayed_;
}

void Audio::stopEffects() {
  device_.stopEffects();
}

void Audio::setEffectsEnabled(bool enabled) {
  effectsEnabled_ = enabled;
  if (!enabled) stopEffects();
}

}  // namespace tripod
