/*
 * Stores each switch as "ON" or "OFF" and applies it to the audio. Music consults the switch
 * whenever a track starts, while effects rely on the engine's own flag, which is set at
 * construction and at each toggle.
 */
#include "shell/sound_switches.h"

#include "engine/audio.h"
#include "engine/stage.h"
#include "engine/user_defaults.h"

namespace tripod {

SoundSwitch::SoundSwitch(Client& client, std::string key) : Service(client), key_(std::move(key)) {
  // An empty value counts as not yet chosen; a stored "OFF" stays.
  if (defaults().get(key_).empty()) store(true);
}

bool SoundSwitch::getEnabled() const {
  return defaults().get(key_) == "ON";
}

void SoundSwitch::store(bool on) {
  defaults().set(key_, on ? "ON" : "OFF");
  defaults().flush();
}

void BGM::fight(std::string_view kind) {
  if (kind == "arena") return start("sounds/battle_pvp.mp3");
  if (kind == "boss") return start("sounds/battle_boss.mp3");
  start("sounds/battle.mp3");
}

void BGM::stop() {
  stage().audio().stopMusic();
}

void BGM::setOn() {
  store(!getEnabled());
  // Must follow `store`: `start` stops the current track first and then reads the new value, so
  // switching off leaves silence.
  play();
}

void BGM::start(const std::string& track) {
  stop();
  if (getEnabled()) stage().audio().playMusic(track);
}

SE::SE(Client& client) : SoundSwitch(client, "SE") {
  stage().audio().setEffectsEnabled(getEnabled());
}

std::optional<int> SE::play(const std::string& path) {
  return stage().audio().playEffect(path);
}

void SE::stop() {
  stage().audio().stopEffects();
}

void SE::setOn() {
  store(!getEnabled());
  stage().audio().setEffectsEnabled(getEnabled());
}

}  // namespace tripod
