/*
 * Turns quads into SDL calls, one rectangle of the screen at a time. beginArea blackens an area
 * and confines painting to it; paint then narrows the clip to the quad and hands it to fill when
 * it has no texture, or to copy, which picks a plain, turned, stretched or triangle copy by its
 * map to pixels. With a PreparedPictures, costly copies are drawn once onto a canvas by prepare
 * and found again through isPreparedFor, until keepFor drops them. clip_ mirrors the renderer's
 * clip rectangle, so the two must change together.
 */
#include "engine/sdl/quad_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/sdl/frame_changes.h"
#include "engine/sdl/sdl_texture.h"

namespace tripod {
namespace {

// Absorbs the rounding errors of multiplied transforms, so that a map which is upright on paper is
// not treated as turned.
constexpr double kTolerance = 1e-6;

// Mirrored maps count as upright too, for only b and c matter. A quarter turn does not, as its b
// and c carry the whole scale.
bool isUpright(const Transform& map) {
  return std::abs(map.b) < kTolerance && std::abs(map.c) < kTolerance;
}

// The dot product of the mapped axes (a, b) and (c, d), which is zero while they stay at right
// angles. With a=1, b=0, c=0.5, d=1 it is 0.5, a slant that SDL's turned copy cannot draw.
bool isSheared(const Transform& map) {
  return std::abs(map.a * map.c + map.b * map.d) > kTolerance;
}

// Overwriting without blending is right only if both the picture and the tint are fully opaque; an
// alpha of 254 already needs the blend. Additive quads add whatever their alpha.
SDL_BlendMode blendMode(const Quad& quad, bool opaquePixels) {
  if (quad.blend == Blend::kAdditive) return SDL_BLENDMODE_ADD;
  return opaquePixels && quad.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_FPoint toPoint(Vec2 point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Pixels count downwards, so an unmirrored quad has a negative vertical scale.
SDL_RendererFlip mirroring(const Transform& toPixels) {
  // A map with a=2, d=-2 therefore gets no flip, and one with a=-2, d=-2 only the horizontal one.
  return static_cast<SDL_RendererFlip>((toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                       (toPixels.d > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
}

}  // namespace

// Rounds the edges, not the size. A box from 0.4 to 1.6 becomes 0 to 2, and a neighbour that
// begins at 1.6 begins at 2 as well. A thin box can vanish: 0.6 to 1.4 gives 1 to 1, so callers
// test for an empty result.
SDL_Rect snapToPixels(const Rect& box) {
  // The tolerance sends halves the same way whatever rounding errors they carry.
  const auto nearest = [](double value) { return static_cast<int>(std::floor(value + 0.5 + kTolerance)); };
  const int x = nearest(box.x);
  const int y = nearest(box.y);
  return {x, y, nearest(box.right()) - x, nearest(box.top()) - y};
}

// Widens the seen stretch outwards to whole source pixels, then maps those back to the target.
// With 10 source pixels on a target of 30 at 0, and 10 to 14 seen, the scale is 1/3: source pixels
// 3 to 5 are taken, and they land on 9 to 15. The result may thus reach beyond what is seen, and
// the clip or canvas edge cuts it. The target must not be empty, since its sides are divisors.
StretchedPart stretchedPart(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& seen,
                            SDL_RendererFlip flip) {
  const bool acrossMirrored = (flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool downMirrored = (flip & SDL_FLIP_VERTICAL) != 0;
  const double across = static_cast<double>(source.w) / target.w;
  const double down = static_cast<double>(source.h) / target.h;
  // Counted from the side of the target where the source starts.
  const int left = acrossMirrored ? target.x + target.w - (seen.x + seen.w) : seen.x - target.x;
  const int top = downMirrored ? target.y + target.h - (seen.y + seen.h) : seen.y - target.y;
  const auto firstPixel = [](int from, double scale) { return static_cast<int>(std::floor(from * scale)); };
  // The limit keeps a rounding error from lifting the end past the last source pixel.
  const auto endPixel = [](int to, double scale, int most) {
    return std::min(static_cast<int>(std::ceil(to * scale)), most);
  };
  const int fromX = firstPixel(left, across);
  const int fromY = firstPixel(top, down);
  const SDL_Rect part{source.x + fromX, source.y + fromY, endPixel(left + seen.w, across, source.w) - fromX,
                      endPixel(top + seen.h, down, source.h) - fromY};
  // The part's edges in the target, from the side where the source starts.
  const auto edge = [](int pixels, double scale) { return static_cast<int>(std::lround(pixels / scale)); };
  const int startX = edge(fromX, across);
  const int endX = edge(fromX + part.w, across);
  const int startY = edge(fromY, down);
  const int endY = edge(fromY + part.h, down);
  // The edges were counted from the side where the source starts, so a mirrored axis is turned
  // back here: its end edge becomes the left side.
  const int x = acrossMirrored ? target.x + target.w - endX : target.x + startX;
  const int y = downMirrored ? target.y + target.h - endY : target.y + startY;
  return {part, {x, y, endX - startX, endY - startY}};
}

// A target of 101 by 20 for a source of 100 by 20 becomes 100 by 20 and keeps its top left corner.
// If either side differs by more than one pixel the stretch is meant, and both sides stay as they
// are.
void matchPixels(SDL_Rect& target, const SDL_Rect& source) {
  if (std::abs(target.w - source.w) > 1 || std::abs(target.h - source.h) > 1) return;
  target.w = source.w;
  target.h = source.h;
}

// A turned picture is kept whole, so it matches wherever it has moved; an upright one may hold
// only the part on the screen, so its position must match too. The maps are compared exactly,
// without tolerance. Colour and blend are left out because copyPrepared applies them with each
// copy.
bool isPreparedFor(const PreparedPictures::Prepared& prepared, const Quad& quad, const Transform& toPixels) {
  const Transform& map = prepared.toPixels;
  if (prepared.texture != quad.texture || prepared.source != quad.source || prepared.box != quad.box) return false;
  if (prepared.upright) return map == toPixels;
  return map.a == toPixels.a && map.b == toPixels.b && map.c == toPixels.c && map.d == toPixels.d;
}

// The pointer leads into the vector, so the next add or keepFor may invalidate it.
const PreparedPictures::Prepared* PreparedPictures::find(const Quad& quad, const Transform& toPixels) const {
  const auto found = std::ranges::find_if(
      prepared_, [&](const Prepared& prepared) { return isPreparedFor(prepared, quad, toPixels); });
  return found == prepared_.end() ? nullptr : &*found;
}

// The reference holds only until the next add, which may move the entries.
const PreparedPictures::Prepared& PreparedPictures::add(Prepared prepared) {
  return prepared_.emplace_back(std::move(prepared));
}

// Pictures are kept by what the next frame needs; the last frame serves only to find steady turns.
// A quad at 30 degrees in both frames is steady, one that goes from 30 to 31 is not.
void PreparedPictures::keepFor(const DrawList& last, const DrawList& next, const Transform& designToPixels) {
  const auto isNeeded = [&](const DrawList& frame, const Prepared& prepared) {
    return std::ranges::any_of(
        frame, [&](const Quad& quad) { return isPreparedFor(prepared, quad, designToPixels * quad.transform); });
  };
  std::erase_if(prepared_, [&](const Prepared& prepared) { return !isNeeded(next, prepared); });
  steady_.clear();
  for (const Quad& quad : next) {
    const Transform toPixels = designToPixels * quad.transform;
    if (!quad.texture || isUpright(toPixels)) continue;
    // Its upright flag stays false, so the comparison with the last frame ignores movement. It
    // carries no pixels and does not count in bytes().
    const Prepared turn{.texture = quad.texture, .source = quad.source, .box = quad.box, .toPixels = toPixels};
    if (isNeeded(last, turn)) steady_.push_back(turn);
  }
}

// Four bytes for each pixel, as prepare creates its canvases in ARGB8888. The width is widened
// first so that the product is not computed in int.
std::size_t PreparedPictures::bytes() const {
  std::size_t total = 0;
  for (const Prepared& prepared : prepared_) total += static_cast<std::size_t>(prepared.at.w) * prepared.at.h * 4;
  return total;
}

bool PreparedPictures::isSteady(const Quad& quad, const Transform& toPixels) const {
  return std::ranges::any_of(steady_, [&](const Prepared& turn) { return isPreparedFor(turn, quad, toPixels); });
}

// Until beginArea is called the area is the whole viewport. clip_ starts empty and so differs from
// any clip that clipTo accepts, which makes the first quad set the renderer's clip. The prepared
// pictures are not owned and must outlive the painter.
QuadPainter::QuadPainter(std::shared_ptr<SDL_Renderer> renderer, const Transform& designToPixels,
                         PreparedPictures* prepared)
    : renderer_(std::move(renderer)), designToPixels_(designToPixels), prepared_(prepared) {
  SDL_RenderGetViewport(renderer_.get(), &screen_);
  area_ = screen_;
}

void QuadPainter::beginArea(const SDL_Rect& area) {
  area_ = area;
  clip_ = area;
  SDL_RenderSetClipRect(renderer_.get(), &clip_);
  // Without blending the black replaces what the previous frame left there.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_.get(), &area_);
}

void QuadPainter::paint(const Quad& quad, const SDL_Rect& touched, bool inSeveralAreas) {
  // The cheap tests come first; clipTo is last because it changes the renderer's clip.
  if (quad.color.a == 0 || !SDL_HasIntersection(&touched, &area_) || !clipTo(quad)) return;
  inSeveralAreas_ = inSeveralAreas;
  const Transform toPixels = designToPixels_ * quad.transform;
  if (quad.texture) {
    copy(quad, toPixels);
  } else {
    fill(quad, toPixels);
  }
}

/// False when nothing of the quad would be seen.
bool QuadPainter::clipTo(const Quad& quad) {
  // A quad without a clip of its own is still held to the design area. The first test is in design
  // units, the second in pixels, where a thin overlap can round away to nothing.
  const Rect visible = quad.clip.value_or(Rect{{}, kDesignSize});
  if (!visible.intersects(quad.transform.bounds(quad.box))) return false;
  SDL_Rect clip = snapToPixels(designToPixels_.bounds(visible));
  if (!SDL_IntersectRect(&clip, &area_, &clip)) return false;
  // Neighbouring quads often share a clip, and then the call to SDL is spared.
  if (!SDL_RectEquals(&clip, &clip_)) SDL_RenderSetClipRect(renderer_.get(), &clip);
  clip_ = clip;
  return true;
}

void QuadPainter::fill(const Quad& quad, const Transform& toPixels) {
  // A plain colour has no transparent pixels of its own, so only its alpha decides whether to
  // blend.
  SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(quad, true));
  if (!isUpright(toPixels)) return paintTriangles(nullptr, {}, quad, toPixels);

  const SDL_Rect target = snapToPixels(toPixels.bounds(quad.box));
  if (SDL_RectEmpty(&target)) return;
  SDL_SetRenderDrawColor(renderer_.get(), quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  SDL_RenderFillRect(renderer_.get(), &target);
}

void QuadPainter::copy(const Quad& quad, const Transform& toPixels) {
  const auto& texture = static_cast<const SdlTexture&>(*quad.texture);
  const SdlTexture::Upload& upload = texture.upload(renderer_, designToPixels_.a);
  SDL_Texture* pixels = upload.texture.get();
  if (pixels == nullptr) return;

  // The source is given in the texture's own size, but the upload may have another, so it passes
  // through fractions of the picture. With a texture 100 wide and an upload 200 wide, 10 to 30
  // becomes 0.1 to 0.3 and then 20 to 60.
  const Rect unitSource = Transform::scaling(1 / texture.size().width, 1 / texture.size().height).bounds(quad.source);
  const SDL_Rect source =
      snapToPixels(Transform::scaling(upload.pixels.width, upload.pixels.height).bounds(unitSource));
  // Even an opaque picture is blended when it is turned, as its slanted edges leave part of the
  // target uncovered.
  SDL_SetTextureBlendMode(pixels, blendMode(quad, upload.opaque && isUpright(toPixels)));
  // This leaves before the tint is set, because SDL_RenderGeometry takes colour and alpha from the
  // vertices instead.
  if (isSheared(toPixels)) return paintTriangles(pixels, unitSource, quad, toPixels);

  SDL_SetTextureColorMod(pixels, quad.color.r, quad.color.g, quad.color.b);
  SDL_SetTextureAlphaMod(pixels, quad.color.a);
  if (!isUpright(toPixels)) {
    if (prepared_ != nullptr && (inSeveralAreas_ || prepared_->isSteady(quad, toPixels))) {
      return copyTurnedOnce(pixels, source, quad, toPixels);
    }
    return copyTurned(pixels, source, quad.box, toPixels);
  }

  SDL_Rect target = snapToPixels(toPixels.bounds(quad.box));
  if (texture.sharp()) matchPixels(target, source);
  if (SDL_RectEmpty(&target)) return;
  SDL_Rect uncut{};
  // Cut means that the clip hides some of the target. Only a cut copy that also changes size needs
  // a canvas: at equal size each target pixel has its own source pixel, wherever the cut falls.
  const bool isCut =
      SDL_IntersectRect(&target, &clip_, &uncut) == SDL_FALSE || SDL_RectEquals(&uncut, &target) == SDL_FALSE;
  if (prepared_ != nullptr && isCut && (target.w != source.w || target.h != source.h)) {
    return copyStretchedOnce(pixels, source, target, quad, toPixels,
                             blendMode(quad, upload.opaque && isUpright(toPixels)));
  }
  // Without a turn or a mirror SDL makes this a plain copy.
  SDL_RenderCopyEx(renderer_.get(), pixels, &source, &target, 0, nullptr, mirroring(toPixels));
}

// SDL turns a rectangle about its centre, so the unturned size is laid around the mapped centre.
// With a=0, b=2, c=2, d=0 both sides double and atan2(2, 0) gives 90 degrees, clockwise as pixels
// count downwards. The product a*d - b*c is then -4, the usual sign as design space counts
// upwards; a positive one means a mirror. Pictures less than a pixel wide or high are skipped.
void QuadPainter::copyTurned(SDL_Texture* texture, const SDL_Rect& source, const Rect& box, const Transform& toPixels) {
  const Size size{box.width * std::hypot(toPixels.a, toPixels.b), box.height * std::hypot(toPixels.c, toPixels.d)};
  if (size.width < 1 || size.height < 1) return;
  const SDL_FPoint corner = toPoint(toPixels.apply(box.center()) - size.center());
  const SDL_FRect target{corner.x, corner.y, static_cast<float>(size.width), static_cast<float>(size.height)};
  const double degrees = std::atan2(toPixels.b, toPixels.a) * 180 / std::numbers::pi;
  const bool mirrored = toPixels.a * toPixels.d - toPixels.b * toPixels.c > 0;
  SDL_RenderCopyExF(renderer_.get(), texture, &source, &target, degrees, nullptr,
                    mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void QuadPainter::copyTurnedOnce(SDL_Texture* texture, const SDL_Rect& source, const Quad& quad,
                                 const Transform& toPixels) {
  const PreparedPictures::Prepared* turned = prepared_->find(quad, toPixels);
  if (turned == nullptr) {
    const Rect bounds = toPixels.bounds(quad.box);
    // One pixel to spare on each side keeps the filtered edges from being cut off by the canvas.
    const int left = static_cast<int>(std::floor(bounds.x)) - 1;
    const int top = static_cast<int>(std::floor(bounds.y)) - 1;
    const SDL_Rect at{left, top, static_cast<int>(std::ceil(bounds.right())) + 1 - left,
                      static_cast<int>(std::ceil(bounds.top())) + 1 - top};
    // It is kept whole, to be moved about, so one larger than the screen is turned as it is painted.
    if (static_cast<double>(at.w) * at.h > static_cast<double>(screen_.w) * screen_.h) {
      return copyTurned(texture, source, quad.box, toPixels);
    }
    // The shift moves the corner of the bounds to the canvas origin, but keeps the fraction of a
    // pixel at which the quad lies.
    turned = prepare(quad, toPixels, at,
                     [&](const Transform& shift) { copyTurned(texture, source, quad.box, shift * toPixels); });
  }
  // No canvas was to be had, so the picture is turned directly; the texture still has the blend
  // and tint that copy set.
  if (turned == nullptr) return copyTurned(texture, source, quad.box, toPixels);

  // Moved without a further turn, it is the same picture a whole number of pixels away.
  const auto shift = [](double by) { return static_cast<int>(std::lround(by)); };
  // If it was prepared at tx 100 and is now at 103.4, it is copied 3 pixels further right.
  SDL_Rect target = turned->at;
  target.x += shift(toPixels.tx - turned->toPixels.tx);
  target.y += shift(toPixels.ty - turned->toPixels.ty);
  // The canvas is transparent around the turned picture, so it has to be blended even if the
  // picture is opaque.
  copyPrepared(*turned, target, quad, blendMode(quad, false));
}

// Keeps what lies on the screen, not just in the current clip, so that one canvas serves every
// area of the frame. As upright entries match only at the same position, it is copied back to
// where it was prepared.
void QuadPainter::copyStretchedOnce(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                                    const Quad& quad, const Transform& toPixels, SDL_BlendMode blend) {
  const PreparedPictures::Prepared* stretched = prepared_->find(quad, toPixels);
  // Only the part on the screen is kept: a picture that grows far beyond it would need a canvas of its whole size.
  SDL_Rect seen{};
  if (stretched == nullptr && SDL_IntersectRect(&target, &screen_, &seen) == SDL_TRUE) {
    // The shift is ignored because the part is moved by the corner of seen, which is the same
    // distance.
    stretched = prepare(quad, toPixels, seen, [&](const Transform&) {
      const StretchedPart part = stretchedPart(source, target, seen, mirroring(toPixels));
      const SDL_Rect onCanvas{part.target.x - seen.x, part.target.y - seen.y, part.target.w, part.target.h};
      SDL_RenderCopyEx(renderer_.get(), texture, &part.source, &onCanvas, 0, nullptr, mirroring(toPixels));
    });
  }
  if (stretched == nullptr) {
    SDL_SetTextureBlendMode(texture, blend);
    // Empty when the target misses the screen altogether; stretchedPart is then not needed.
    if (SDL_RectEmpty(&seen)) return;
    const StretchedPart part = stretchedPart(source, target, seen, mirroring(toPixels));
    SDL_RenderCopyEx(renderer_.get(), texture, &part.source, &part.target, 0, nullptr, mirroring(toPixels));
    return;
  }
  copyPrepared(*stretched, stretched->at, quad, blend);
}

// Draws the picture onto a new canvas of the size of `at` and stores it. Both refusals come before
// any renderer or texture state changes, so callers can go on to paint directly.
const PreparedPictures::Prepared* QuadPainter::prepare(const Quad& quad, const Transform& toPixels, const SDL_Rect& at,
                                                       const std::function<void(const Transform&)>& draw) {
  SDL_Renderer* renderer = renderer_.get();
  // Canvases of 1000 by 1000 take 4,000,000 bytes each, so four are kept and a fifth is refused.
  if (prepared_->bytes() + static_cast<std::size_t>(at.w) * at.h * 4 > PreparedPictures::kMostBytes) return nullptr;
  SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
  if (canvas == nullptr) return nullptr;
  // The deleter holds a share of the renderer, so the canvas is destroyed before the renderer can
  // be.
  PreparedPictures::Prepared prepared{
      .texture = quad.texture,
      .source = quad.source,
      .box = quad.box,
      .toPixels = toPixels,
      .upright = isUpright(toPixels),
      .at = at,
      .pixels = {canvas, [keep = renderer_](SDL_Texture* done) { SDL_DestroyTexture(done); }}};

  auto& texture = static_cast<const SdlTexture&>(*quad.texture);
  SDL_Texture* pixels = texture.upload(renderer_, designToPixels_.a).texture.get();
  SDL_Texture* const before = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, canvas);
  // Clears to full transparency, so that pixels the picture does not reach leave the screen as it
  // is.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Its own pixels, edges and all, which the copy onto the screen then blends and tints.
  SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
  // A neutral tint lets the same canvas serve a quad that fades or changes colour.
  SDL_SetTextureColorMod(pixels, 255, 255, 255);
  SDL_SetTextureAlphaMod(pixels, 255);
  draw(Transform::translation({-at.x, -at.y}));
  SDL_SetRenderTarget(renderer, before);
  // Puts the renderer's clip back in step with clip_ after the change of target, as clipTo skips
  // the call when the two seem equal.
  SDL_RenderSetClipRect(renderer, &clip_);
  return &prepared_->add(std::move(prepared));
}

// The target has the size of the canvas, so nothing is resampled. Blend and tint are set anew each
// time, since several quads can share one picture.
void QuadPainter::copyPrepared(const PreparedPictures::Prepared& prepared, const SDL_Rect& target, const Quad& quad,
                               SDL_BlendMode blend) {
  SDL_Texture* pixels = prepared.pixels.get();
  SDL_SetTextureBlendMode(pixels, blend);
  SDL_SetTextureColorMod(pixels, quad.color.r, quad.color.g, quad.color.b);
  SDL_SetTextureAlphaMod(pixels, quad.color.a);
  SDL_RenderCopy(renderer_.get(), pixels, nullptr, &target);
}

void QuadPainter::paintTriangles(SDL_Texture* texture, const Rect& unitSource, const Quad& quad,
                                 const Transform& toPixels) {
  // Design space counts upwards but the texture downwards, hence 1 - up: the corner at up 0 takes
  // the lower edge of the source.
  const auto corner = [&](double across, double up) {
    const Vec2 point{quad.box.x + quad.box.width * across, quad.box.y + quad.box.height * up};
    return SDL_Vertex{toPoint(toPixels.apply(point)),
                      {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                      toPoint({unitSource.x + unitSource.width * across, unitSource.y + unitSource.height * (1 - up)})};
  };
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  // Both triangles share the diagonal from corner 0 to corner 2 and together fill the quad.
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace tripod
