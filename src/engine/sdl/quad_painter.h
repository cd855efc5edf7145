#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend.h"

namespace tripod {

/// Pictures as SDL's software renderer has turned or stretched them, for it does that anew for every copy. A turn
/// costs far more than a copy, and a stretch that is cut short by a clip is sampled afresh from where the cut falls, so
/// that painting a changed area alone would not match painting the whole. One lasts while the frame shown has a quad
/// that needs it: turned the same way wherever it has moved, or stretched in the same place.
class PreparedPictures {
 public:
  /// Beyond this a picture is turned or stretched as it is painted, not kept.
  static constexpr std::size_t kMostBytes = 16'000'000;

  struct Prepared {
    TexturePtr texture;
    Rect source;
    Rect box;
    Transform toPixels;
    bool upright = false;
    SDL_Rect at{};
    std::shared_ptr<SDL_Texture> pixels;
  };

  /// Null when none is prepared for it.
  const Prepared* find(const Quad& quad, const Transform& toPixels) const;
  const Prepared& add(Prepared prepared);
  /// Forgets what the next frame has no need of, and notes the turns that it keeps from the last.
  void keepFor(const DrawList& last, const DrawList& next, const Transform& designToPixels);
  /// Whether the quad was turned so in the last frame too. A picture that turns from frame to frame costs less to turn
  /// as it is painted than to keep, unless it is painted in several areas of one frame.
  bool isSteady(const Quad& quad, const Transform& toPixels) const;
  std::size_t bytes() const;

 private:
  std::vector<Prepared> prepared_;
  std::vector<Prepared> steady_;
};

/// Turns the quads of one frame into SDL calls, choosing the cheapest that draws each correctly.
class QuadPainter {
 public:
  /// With `prepared`, it turns or stretches a picture only once, and paints the same pixels however it is clipped.
  QuadPainter(std::shared_ptr<SDL_Renderer> renderer, const Transform& designToPixels,
              PreparedPictures* prepared = nullptr);

  /// Paints only within `area` from now on, which it first makes black.
  void beginArea(const SDL_Rect& area);
  /// `touched` is the quad's `footprint`; `inSeveralAreas`, whether it is painted in more than one area of the frame.
  void paint(const Quad& quad, const SDL_Rect& touched, bool inSeveralAreas = false);

 private:
  bool clipTo(const Quad& quad);
  void fill(const Quad& quad, const Transform& toPixels);
  void copy(const Quad& quad, const Transform& toPixels);
  void copyTurned(SDL_Texture* texture, const SDL_Rect& source, const Rect& box, const Transform& toPixels);
  void copyTurnedOnce(SDL_Texture* texture, const SDL_Rect& source, const Quad& quad, const Transform& toPixels);
  void copyStretchedOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, const Quad& quad,
                         const Transform& toPixels, SDL_BlendMode blend);
  /// Null when the renderer cannot hold it, or when the pictures kept would then pass `PreparedPictures::kMostBytes`.
  const PreparedPictures::Prepared* prepare(const Quad& quad, const Transform& toPixels, const SDL_Rect& at,
                                            const std::function<void(const Transform&)>& draw);
  void copyPrepared(const PreparedPictures::Prepared& prepared, const SDL_Rect& target, const Quad& quad,
                    SDL_BlendMode blend);
  void paintTriangles(SDL_Texture* texture, const Rect& unitSource, const Quad& quad, const Transform& toPixels);

  std::shared_ptr<SDL_Renderer> renderer_;
  Transform designToPixels_;
  PreparedPictures* prepared_;
  SDL_Rect screen_{};
  SDL_Rect area_{};
  SDL_Rect clip_{};
  bool inSeveralAreas_ = false;
};

/// The box with its edges on the nearest whole pixels, so that neighbours meet without a seam.
SDL_Rect snapToPixels(const Rect& box);
/// Rounding must not stretch text by a pixel, which would blur it.
void matchPixels(SDL_Rect& target, const SDL_Rect& source);

/// What of a stretched copy from `source` onto `target` falls within `seen`, from whole source pixels. Copied whole, a
/// picture that crosses the edge of the renderer's target would first be stretched by SDL onto a picture of its whole
/// size, however little of it is seen.
struct StretchedPart {
  SDL_Rect source;
  SDL_Rect target;
};
StretchedPart stretchedPart(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& seen,
                            SDL_RendererFlip flip);

}  // namespace tripod
