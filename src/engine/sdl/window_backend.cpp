#include "engine/sdl/window_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "base/log.h"
#include "engine/sdl/quad_painter.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_font.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/stage.h"

namespace tripod {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Stage::kStepsPerSecond;
/// After a longer stall, such as a suspend, the game goes on from where it was instead of racing to catch up.
constexpr auto kLongestCatchUp = std::chrono::milliseconds(250);
/// Leaves room for the title bar.
constexpr double kShareOfDisplay = 0.92;
constexpr double kSmallestScale = 0.25;

/// Every change of screen frees and allocates some megabytes of pictures. Each block of a quarter of a megabyte or
/// more is a mapping of its own, which goes back to the system as soon as it is freed, so that no holes are left
/// between pictures in the heap; smaller ones are kept. Setting the threshold also keeps the allocator from raising it
/// to the largest block freed. Pixels decoded on another thread are freed on this one, and with one arena for both this
/// one can use that memory again.
void returnLargeBlocksAtOnce() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMegabyte / 4);
  mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
  mallopt(M_ARENA_MAX, 1);
}

/// The freed memory kept for what comes next.
constexpr std::size_t kMostFreedMemoryKept = std::size_t{2} << 20;
/// Memory freed without the process having grown since, such as a closed popup's, goes back after this many frames
/// at the latest.
constexpr int kMostFramesBetweenTrims = 2 * Stage::kStepsPerSecond;

/// What the process holds in memory, from a kept "/proc/self/statm"; 0 where it cannot be read.
std::size_t residentBytes(int statm) {
  std::array<char, 128> text{};
  const ssize_t read = statm < 0 ? -1 : pread(statm, text.data(), text.size() - 1, 0);
  if (read <= 0) return 0;
  std::size_t pages = 0;
  if (std::sscanf(text.data(), "%*s %zu", &pages) != 1) return 0;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void setHints() {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Lacking a display, SDL falls back on a driver that shows nothing. That counts only when it was asked for.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

void startVideo() {
  setHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // Left to itself, SDL would show the software renderer's pixels through a texture of another renderer, which
    // sends the whole window for every change. X takes the changed rectangles alone.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (hasDisplay()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw std::runtime_error(
      "no display to open a window on: start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
}

Size sizeThatFitsTheDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDesignSize;
  const double room = std::min(usable.w / kDesignSize.width, usable.h / kDesignSize.height) * kShareOfDisplay;
  return kDesignSize * std::clamp(room, kSmallestScale, 1.0);
}

std::shared_ptr<SDL_Window> openWindow(const std::string& title, std::optional<Size> wanted) {
  startVideo();
  const SDL_Rect size = snapToPixels({{}, wanted ? *wanted : sizeThatFitsTheDisplay()});
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
  }
  const SDL_Rect smallest = snapToPixels({{}, kDesignSize * kSmallestScale});
  SDL_SetWindowMinimumSize(window, smallest.w, smallest.h);
  return {window, [](SDL_Window* done) {
            SDL_DestroyWindow(done);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
          }};
}

/// Also when the renderer has lost the texture that keeps the picture.
bool asksForRedraw(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
  return event.type == SDL_WINDOWEVENT &&
         (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title, std::optional<Size> size)
    : window_(openWindow(title, size)),
      renderer_(std::make_unique<SdlRenderer>(window_)),
      audio_(openSdlAudio()),
      statm_(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {
  SDL_StopTextInput();
  returnLargeBlocksAtOnce();
  residentAfterTrim_ = residentBytes(statm_);
}

WindowBackend::~WindowBackend() {
  if (statm_ >= 0) close(statm_);
}

void WindowBackend::run(Stage& stage, const std::function<bool()>& beforeStep) {
  auto nextStep = SteadyClock::now();
  while (pumpEvents(stage)) {
    returnFreedMemory();
    const auto now = SteadyClock::now();
    for (nextStep = std::max(nextStep, now - kLongestCatchUp); nextStep <= now; nextStep += kStep) {
      bool goesOn = true;
      stage.log().guard([&] { goesOn = beforeStep(); });
      if (!goesOn) return;
      stage.step();
    }
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0) stage.draw();
    std::this_thread::sleep_until(nextStep);
  }
}

void WindowBackend::returnFreedMemory() {
  const std::size_t resident = residentBytes(statm_);
  const bool settled = framesToSettle_ > 0 && --framesToSettle_ == 0;
  const bool due = ++framesSinceTrim_ >= kMostFramesBetweenTrims;
  if (!settled && !due && resident <= residentAfterTrim_ + kMostFreedMemoryKept) {
    residentAfterTrim_ = std::min(residentAfterTrim_, resident);
    return;
  }
  malloc_trim(0);
  framesSinceTrim_ = 0;
  residentAfterTrim_ = residentBytes(statm_);
}

void WindowBackend::letGoOfAScreen() {
  constexpr int kFramesToSettle = 3;
  framesToSettle_ = kFramesToSettle;
}

Renderer& WindowBackend::renderer() {
  return *renderer_;
}

std::shared_ptr<Font> WindowBackend::openFont(const std::filesystem::path& file) {
  return openSdlFont(file);
}

void WindowBackend::beginTextInput(const Rect& field) {
  const SDL_Rect box = snapToPixels(designToWindow().bounds(field));
  SDL_SetTextInputRect(&box);
  SDL_StartTextInput();
}

void WindowBackend::endTextInput() {
  SDL_StopTextInput();
}

std::string WindowBackend::clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool WindowBackend::pumpEvents(Stage& stage) {
  bool redraw = false;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    redraw = redraw || asksForRedraw(event);
    deliverInput(event, designToWindow().inverse(), stage);
  }
  if (redraw) renderer_->refresh();
  return true;
}

Transform WindowBackend::designToWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return fitDesignInto({width, height});
}

}  // namespace tripod
