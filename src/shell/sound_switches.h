#pragma once

#include <optional>
#include <string>

#include "shell/service.h"

namespace tripod {

/// A switch that is remembered in the user defaults, and on until the player turns it off.
class SoundSwitch : public Service {
 public:
  bool getEnabled() const;

 protected:
  SoundSwitch(Client& client, std::string key);
  void store(bool on);

 private:
  std::string key_;
};

/// The music. Each track loops, and replaces the one before.
class BGM final : public SoundSwitch {
 public:
  explicit BGM(Client& client) : SoundSwitch(client, "BGM") {}

  void opening() { start("sounds/opening.mp3"); }
  /// The home music.
  void play() { start("sounds/bgm.mp3"); }
  /// "arena" and "boss" have their own tracks.
  void fight(std::string_view kind);
  void stop();
  /// Toggles the switch; turning it on starts the home music.
  void setOn();

 private:
  void start(const std::string& track);
};

/// The sound effects.
class SE final : public SoundSwitch {
 public:
  explicit SE(Client& client);

  /// The effect's id, or nothing while effects are off.
  std::optional<int> play(const std::string& path);
  void stop();
  /// Toggles the switch.
  void setOn();
};

}  // namespace tripod
