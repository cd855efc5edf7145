#pragma once

#include "engine/backend.h"

namespace tripod {

/// Accepts everything and plays nothing.
class SilentAudio final : public AudioDevice {
 public:
  bool playMusic(const std::filesystem::path&, bool) override { return true; }
  void stopMusic() override {}
  bool playEffect(const std::filesystem::path&) override { return true; }
  void stopEffects() override {}
};

}  // namespace tripod
