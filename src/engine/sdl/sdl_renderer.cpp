#include "engine/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/sdl/quad_painter.h"
#include "engine/sdl/sdl_surface.h"
#include "engine/sdl/sdl_texture.h"

namespace tripod {
namespace {

std::shared_ptr<SDL_Renderer> makeMemoryRenderer() {
  const std::shared_ptr<SDL_Surface> surface = ownSurface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height), 32, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (renderer == nullptr) throw std::runtime_error(std::string("cannot draw in memory: ") + SDL_GetError());
  return {renderer, [surface](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};
}

/// Otherwise SDL shows a software renderer's pictures through a graphics library, which loads a shader compiler of
/// some 50 MB and gives nothing for it.
void presentSoftwareDirectly() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

Transform fitDesignInto(Size area) {
  const double scale = std::min(area.width / kDesignSize.width, area.height / kDesignSize.height);
  const Size picture = kDesignSize * scale;
  const Vec2 bottomLeft{std::floor((area.width - picture.width) / 2), std::ceil((area.height + picture.height) / 2)};
  return Transform::translation(bottomLeft) * Transform::scaling(scale, -scale);
}

SdlRenderer::SdlRenderer(const std::shared_ptr<SDL_Window>& window) : inWindow_(true) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver != nullptr && std::string_view(driver) == "software") presentSoftwareDirectly();
  SDL_Renderer* renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    presentSoftwareDirectly();
    renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  renderer_ = {renderer, [window](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};
}

Bitmap SdlRenderer::decode(std::string_view file) const {
  return toBitmap(ownSurface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1)));
}

TexturePtr SdlRenderer::makeTexture(Size size, std::function<Bitmap()> paint) {
  return std::make_shared<SdlTexture>(size, false, [paint = std::move(paint)](double) { return paint(); });
}

TexturePtr SdlRenderer::makeSharpTexture(Size size, std::function<Bitmap(double)> paint) {
  return std::make_shared<SdlTexture>(size, true, std::move(paint));
}

void SdlRenderer::prepare(const TexturePtr& texture) {
  const auto& own = static_cast<const SdlTexture&>(*texture);
  // A sharp texture is painted for the display's scale, which the painter works out.
  if (inWindow_ && !own.sharp()) own.upload(renderer_, 1);
}

void SdlRenderer::show(DrawList frame) {
  if (frame == frame_) return;
  ++framesDrawn_;
  frame_ = std::move(frame);
  refresh();
}

void SdlRenderer::refresh() {
  if (!inWindow_) return;
  paint();
  SDL_RenderPresent(renderer_.get());
}

Bitmap SdlRenderer::capture() {
  if (!renderer_) renderer_ = makeMemoryRenderer();
  paint();
  const Size size = outputSize();
  Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  const int failed =
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  return failed != 0 ? Bitmap() : std::move(bitmap);
}

bool SdlRenderer::saveScreenshot(const std::filesystem::path& file) {
  Bitmap bitmap = capture();
  return !bitmap.empty() && IMG_SavePNG(surfaceOver(bitmap).get(), file.c_str()) == 0;
}

Size SdlRenderer::outputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

void SdlRenderer::paint() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const Size size = outputSize();
  if (size.empty()) return;

  QuadPainter painter(renderer_, fitDesignInto(size));
  for (const Quad& quad : frame_) painter.paint(quad);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

}  // namespace tripod
