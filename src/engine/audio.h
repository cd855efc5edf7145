#pragma once

#include <optional>
#include <string>

namespace tripod {

class AssetLoader;
class AudioDevice;
class Log;

/// Music and sound effects by asset name. One that is missing or unplayable is reported and play goes on.
class Audio {
 public:
  Audio(AudioDevice& device, const AssetLoader& assets, Log& log);

  /// Replaces the music that is playing.
  void playMusic(const std::string& name, bool loop = true);
  void stopMusic();
  /// The track last started and not stopped; empty for none.
  const std::string& music() const { return music_; }

  /// Plays once and gives the effect's id, counted from 1; nothing when effects are off or it cannot be played.
  std::optional<int> playEffect(const std::string& name);
  void stopEffects();
  /// Switching off also stops the effects that are playing.
  void setEffectsEnabled(bool enabled);

 private:
  AudioDevice& device_;
  const AssetLoader& assets_;
  Log& log_;
  std::string music_;
  int effectsPlayed_ = 0;
  bool effectsEnabled_ = true;
};

}  // namespace tripod
