/*
 * Works out a renderer's last frame once as a list of plain SDL copies and fills, then replays
 * that list on demand. The constructor does the geometry, the texture uploads and the choice of
 * blending, so that draw() is left with nothing but SDL calls. The list keeps SDL's raw pointers
 * and owns none of them.
 */
#include "bare_frame.h"

#include <numbers>

#include "engine/sdl/quad_painter.h"
#include "engine/sdl/sdl_texture.h"

namespace tripod {

BareFrame::BareFrame(const SdlRenderer& renderer) : sdl_(renderer.sdl().get()) {
  constexpr double kUpright = 1e-6;
  const Transform designToPixels = fitDesignInto(kDesignSize);
  for (const Quad& quad : renderer.frame()) {
    if (quad.color.a == 0) continue;
    const Transform map = designToPixels * quad.transform;
    // The lengths of the transformed axes give the size: a = 0 and b = 2 turn a width of 10 into
    // 20. The box is laid unturned around its mapped centre, about which SDL later turns it.
    const Size size{quad.box.width * std::hypot(map.a, map.b), quad.box.height * std::hypot(map.c, map.d)};
    Call call{.target = snapToPixels({map.apply(quad.box.center()) - size.center(), size}),
              .clip = snapToPixels(designToPixels.bounds(quad.clip.value_or(Rect{{}, kDesignSize}))),
              .color = quad.color};
    // Upright quads take flips instead of an angle, so a half turn (a < 0, d > 0) is two flips at
    // 0 degrees and can still count as opaque.
    if (std::abs(map.b) + std::abs(map.c) < kUpright) {
      call.flip =
          static_cast<SDL_RendererFlip>((map.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (map.d > 0 ? SDL_FLIP_VERTICAL : 0));
    } else {
      call.degrees = std::atan2(map.b, map.a) * 180 / std::numbers::pi;
      // The angle alone cannot tell a mirrored quad, so the sign of the determinant adds the flip.
      if (map.a * map.d > map.b * map.c) call.flip = SDL_FLIP_VERTICAL;
    }

    bool opaque = quad.color.a == 255 && call.degrees == 0;
    if (quad.texture) {
      const auto& texture = static_cast<const SdlTexture&>(*quad.texture);
      const SdlTexture::Upload& ready = texture.upload(renderer.sdl(), 1);
      call.texture = ready.texture.get();
      call.source = snapToPixels(quad.source);
      if (texture.sharp()) matchPixels(call.target, call.source);
      opaque = opaque && ready.opaque;
      // As the client does, an upright picture stretched across the screen's edge is copied only where it is seen.
      const SDL_Rect screen = snapToPixels({{}, kDesignSize});
      SDL_Rect seen{};
      const bool stretched = call.target.w != call.source.w || call.target.h != call.source.h;
      if (call.degrees == 0 && stretched && SDL_IntersectRect(&call.target, &screen, &seen) == SDL_TRUE &&
          SDL_RectEquals(&seen, &call.target) == SDL_FALSE) {
        const StretchedPart part = stretchedPart(call.source, call.target, seen, call.flip);
        call.source = part.source;
        call.target = part.target;
      }
    }
    if (opaque) call.blend = SDL_BLENDMODE_NONE;
    // Comes after the opaque case, since an additive quad must add its colour even at full alpha.
    if (quad.blend == Blend::kAdditive) call.blend = SDL_BLENDMODE_ADD;
    if (!SDL_RectEmpty(&call.target)) calls_.push_back(call);
  }
}

void BareFrame::draw() const {
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  for (const Call& call : calls_) {
    SDL_RenderSetClipRect(sdl_, &call.clip);
    if (call.texture) {
      // Blending and colour are state of the texture, which several calls may share, so each call
      // sets them again.
      SDL_SetTextureBlendMode(call.texture, call.blend);
      SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
      SDL_SetTextureAlphaMod(call.texture, call.color.a);
      SDL_RenderCopyEx(sdl_, call.texture, &call.source, &call.target, call.degrees, nullptr, call.flip);
    } else {
      SDL_SetRenderDrawBlendMode(sdl_, call.blend);
      SDL_SetRenderDrawColor(sdl_, call.color.r, call.color.g, call.color.b, call.color.a);
      SDL_RenderFillRect(sdl_, &call.target);
    }
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderPresent(sdl_);
}

}  // namespace tripod
