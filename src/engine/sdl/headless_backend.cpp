#include "engine/sdl/headless_backend.h"

#include "engine/sdl/sdl_font.h"
#include "engine/sdl/sdl_renderer.h"

namespace tripod {

HeadlessBackend::HeadlessBackend() : renderer_(std::make_unique<SdlRenderer>()) {}

std::shared_ptr<Font> HeadlessBackend::openFont(const std::filesystem::path& file) {
  return openSdlFont(file);
}

}  // namespace tripod
