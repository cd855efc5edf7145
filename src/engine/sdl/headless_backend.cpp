/*
 * Owns an SdlRenderer and opens fonts through SDL; the destructor is defined here because
 * unique_ptr needs the full SdlRenderer, which the header only declares.
 */
#include "engine/sdl/headless_backend.h"

#include "engine/sdl/sdl_font.h"
#include "engine/sdl/sdl_renderer.h"

namespace tripod {

HeadlessBackend::HeadlessBackend() : renderer_(std::make_unique<SdlRenderer>()) {}

HeadlessBackend::~HeadlessBackend() = default;

Renderer& HeadlessBackend::renderer() {
  return *renderer_;
}

std::int64_t HeadlessBackend::framesDrawn() const {
  return renderer_->framesDrawn();
}

std::shared_ptr<Font> HeadlessBackend::openFont(const std::filesystem::path& file) {
  return openSdlFont(file);
}

}  // namespace tripod
