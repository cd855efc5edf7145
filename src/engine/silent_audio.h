#pragma once

#include "engine/backend.h"

namespace tripod {

/// Accepts everything and plays nothing; it counts the calls that stop the effects.
class SilentAudio final : public AudioDevice {
 public:
  bool playMusic(const std::filesystem::path&, bool) override { return true; }
  void stopMusic() override {}
  bool playEffect(const std::filesystem::path&) override { return true; }
  void stopEffects() override { ++effectsStopped_; }

  int effectsStopped() const { return effectsStopped_; }

 private:
  int effectsStopped_ = 0;
};

}  // namespace tripod
