#include "engine/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/sdl/frame_changes.h"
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

/// Whether the machine has a graphics processor that this process may use: a render node of the kernel's graphics
/// drivers, or the device of the one vendor whose driver has none.
bool hasGraphicsProcessor() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return access("/dev/nvidia0", R_OK | W_OK) == 0;
}

/// Whether the renderer is a graphics library that draws in software, as on a virtual display or a remote desktop.
/// That costs several times the processor time and memory of SDL's own software renderer, which paints only what
/// changed.
bool isGraphicsLibraryInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kRendererName) : nullptr;
  if (name == nullptr) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  return std::ranges::any_of(std::array<std::string_view, 4>{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
                             [text](std::string_view kind) { return text.find(kind) != std::string_view::npos; });
}

}  // namespace

Transform fitDesignInto(Size area) {
  const double scale = std::min(area.width / kDesignSize.width, area.height / kDesignSize.height);
  const Size picture = kDesignSize * scale;
  const Vec2 bottomLeft{std::floor((area.width - picture.width) / 2), std::ceil((area.height + picture.height) / 2)};
  return Transform::translation(bottomLeft) * Transform::scaling(scale, -scale);
}

SdlRenderer::SdlRenderer(const std::shared_ptr<SDL_Window>& window) : window_(window), inWindow_(true) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool asked = driver != nullptr;
  SDL_Renderer* renderer = nullptr;
  // A graphics library, once loaded, stays resident with its shader compiler, so without a graphics processor to
  // draw with it is not even tried; one that turns out to draw in software gives way too.
  if (asked ? std::string_view(driver) != "software" : hasGraphicsProcessor()) {
    renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && !asked && isGraphicsLibraryInSoftware(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (renderer == nullptr) {
    presentSoftwareDirectly();
    renderer = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  renderer_ = {renderer, [window](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
  const Size size = outputSize();
  FrameChanges changes = compareFrames(frame_, std::move(frame), fitDesignInto(size), size);
  prepared_.keepFor(frame_, changes.frame, fitDesignInto(size));
  frame_ = std::move(changes.frame);
  if (changes.areas.empty()) return;
  ++framesDrawn_;
  if (!inWindow_) return;
  if (wholeFrames_ || !keepsPixels()) return refresh();
  paint(changes.areas);
  present(changes.areas);
}

void SdlRenderer::refresh() {
  if (!inWindow_) return;
  const std::vector<SDL_Rect> whole{wholeOutput()};
  painted_ = {};
  keepsPixels();
  paint(whole);
  if (software_ || canvas_) painted_ = whole.front();
  present(whole);
}

Bitmap SdlRenderer::capture() {
  if (!renderer_) renderer_ = makeMemoryRenderer();
  if (!inWindow_ || !keepsPixels()) paint({wholeOutput()});
  const Size size = outputSize();
  Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  if (canvas_) SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  const int failed =
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  if (canvas_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  return failed != 0 ? Bitmap() : std::move(bitmap);
}

bool SdlRenderer::saveScreenshot(const std::filesystem::path& file) {
  Bitmap bitmap = capture();
  return !bitmap.empty() && IMG_SavePNG(surfaceOver(bitmap).get(), file.c_str()) == 0;
}

Size SdlRenderer::outputSize() const {
  if (!renderer_) return kDesignSize;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

SDL_Rect SdlRenderer::wholeOutput() const {
  return snapToPixels({{}, outputSize()});
}

bool SdlRenderer::keepsPixels() {
  const SDL_Rect whole = wholeOutput();
  if (!software_) {
    int width = 0;
    int height = 0;
    if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height);
    if (width != whole.w || height != whole.h) {
      painted_ = {};
      canvas_ = nullptr;
      SDL_Texture* canvas =
          SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h);
      if (canvas == nullptr) return false;
      canvas_ = {canvas, [renderer = renderer_](SDL_Texture* done) { SDL_DestroyTexture(done); }};
    }
  }
  return SDL_RectEquals(&painted_, &whole) == SDL_TRUE;
}

void SdlRenderer::paint(const std::vector<SDL_Rect>& areas) {
  const Size size = outputSize();
  if (size.empty()) return;
  if (canvas_) SDL_SetRenderTarget(renderer_.get(), canvas_.get());
  const Transform designToPixels = fitDesignInto(size);
  std::vector<SDL_Rect> touched;
  std::vector<bool> inSeveralAreas;
  touched.reserve(frame_.size());
  inSeveralAreas.reserve(frame_.size());
  for (const Quad& quad : frame_) {
    const SDL_Rect& footprinted = touched.emplace_back(footprint(quad, designToPixels));
    const auto meets = [&](const SDL_Rect& area) { return SDL_HasIntersection(&area, &footprinted) == SDL_TRUE; };
    inSeveralAreas.push_back(areas.size() > 1 && std::ranges::count_if(areas, meets) > 1);
  }
  QuadPainter painter(renderer_, designToPixels, software_ ? &prepared_ : nullptr);
  for (const SDL_Rect& area : areas) {
    painter.beginArea(area);
    for (std::size_t i = 0; i < frame_.size(); ++i) painter.paint(frame_[i], touched[i], inSeveralAreas[i]);
  }
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (canvas_) SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void SdlRenderer::present(const std::vector<SDL_Rect>& areas) {
  if (software_) {
    // The renderer paints in the window's own pixels, so only the changed ones need to reach the screen.
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
    return;
  }
  if (canvas_) {
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

}  // namespace tripod
