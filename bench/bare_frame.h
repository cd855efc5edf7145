#pragma once

#include <SDL.h>

#include <vector>

#include "engine/sdl/sdl_renderer.h"

namespace tripod {

/// The floor: a renderer's last frame as bare SDL calls, with every texture ready and every rectangle worked out. It
/// lasts until the renderer shows another.
class BareFrame {
 public:
  explicit BareFrame(const SdlRenderer& renderer);

  void draw() const;

 private:
  struct Call {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect target{};
    SDL_Rect clip{};
    Color color;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
  };

  SDL_Renderer* sdl_;
  std::vector<Call> calls_;
};

}  // namespace tripod
