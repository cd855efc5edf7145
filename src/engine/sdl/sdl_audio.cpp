/*
 * Plays music and effects through SDL_mixer, or falls back to a silent device when audio cannot be
 * opened, so openSdlAudio does not return null. One piece of music is held at a time, while
 * effects stay loaded by path.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/silent_audio.h"

namespace tripod {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

class SdlAudio final : public AudioDevice {
 public:
  /// Takes over the opened mixer.
  SdlAudio() { Mix_AllocateChannels(kEffectChannels); }
  // Music and effects are freed while the mixer is still open, before it and the audio subsystem
  // close.
  ~SdlAudio() override {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::filesystem::path& file, bool loop) override {
    // The new file is loaded before the old music is freed. If loading fails, the old music is
    // gone too.
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0;
  }

  void stopMusic() override { Mix_HaltMusic(); }

  bool playEffect(const std::filesystem::path& file) override {
    // A file that failed to load leaves a null entry, so the next call tries it again.
    auto& effect = effects_.try_emplace(file, nullptr, Mix_FreeChunk).first->second;
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    // With every channel busy the effect is dropped; nobody would hear it.
    if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), 0);
    return effect != nullptr;
  }

  void stopEffects() override { Mix_HaltChannel(kAnyChannel); }

 private:
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return std::make_unique<SdlAudio>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_unique<SilentAudio>();
}

}  // namespace tripod
