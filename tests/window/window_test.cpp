// Runs under xvfb-run: a real window on a virtual X display, with clicks and keys that the X server itself makes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "base/asset_loader.h"
#include "base/log.h"
#include "base/temporary_folder.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/window_backend.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "resident.h"

namespace tripod {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr auto kTitle = "tripod-window-test";
constexpr auto kLongest = seconds(30);
/// An input method's engine may take minutes to start on a busy machine.
constexpr auto kEngineStart = seconds(180);

/// Runs a command and returns what it printed, or nothing when it failed.
std::optional<std::string> run(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

std::optional<std::string> xdotool(const std::string& arguments) {
  return run("xdotool " + arguments);
}

/// Waits on the input thread for what the game thread does.
bool await(const std::function<bool()>& isDone, steady_clock::duration longest = kLongest) {
  const auto until = steady_clock::now() + longest;
  while (!isDone() && steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return isDone();
}

/// The window's id once it shows, or nothing.
std::optional<std::string> findWindow() {
  const auto id = xdotool(std::string("search --sync --onlyvisible --name '^") + kTitle + "$'");
  if (!id || id->empty()) return std::nullopt;
  return id->substr(0, id->find('\n'));
}

TEST(RealWindow, TakesClicksTypedTextTheBackKeyAndTheWheel) {
  TemporaryFolder folder;
  Log log{[](std::string_view line) { std::fputs(std::string(line).append("\n").c_str(), stderr); }};
  const AssetLoader assets{AssetLoader::shippedFolder(), folder.path()};
  WindowBackend window(kTitle, Size{320, 480});
  Stage stage(window, assets, log);

  std::atomic<int> taps = 0;
  std::atomic<bool> editing = false;
  std::atomic<bool> ended = false;
  std::atomic<bool> back = false;
  Panel& button = stage.root().add<Panel>(Size{200, 100}, Color{142, 31, 26});
  button.setPosition(100, 700);
  button.onTap([&] { ++taps; });
  TextField& field = stage.root().add<TextField>();
  field.setSize({400, 60});
  field.setPosition(320, 400);
  field.onBegan([&] { editing = true; });
  field.onEnded([&] { ended = true; });
  stage.onBackKey([&] { back = true; });
  ScrollView& list = stage.root().add<ScrollView>();
  list.setSize({200, 300});
  list.setInnerSize({200, 1000});
  list.setPosition(400, 600);
  std::atomic<bool> scrolled = false;

  // The input comes from another thread, as from a player, while the game thread runs the window.
  std::string failure = "the player did not finish";
  std::atomic<bool> finished = false;
  std::thread player([&] {
    const auto finish = [&](const std::string& what) {
      failure = what;
      finished = true;
    };
    const auto found = findWindow();
    if (!found) return finish("the window was not found");
    const std::string& window = *found;
    // In window pixels from the top left: the window shows the design screen at half its size.
    const auto click = [&](int x, int y, int button = 1) {
      return xdotool(fmt::format("mousemove --window {} {} {} click {}", window, x, y, button)).has_value();
    };

    if (!xdotool("windowfocus --sync " + window)) return finish("the window took no focus");
    if (!click(100, 105) || !await([&] { return taps == 1; })) return finish("the click was not taken");
    if (!click(160, 280) || !await([&] { return editing.load(); })) return finish("the field did not begin editing");
    if (!xdotool("type --delay 30 'Zhao Yun'")) return finish("the text was not typed");
    if (!xdotool("key --delay 30 BackSpace Return") || !await([&] { return ended.load(); })) {
      return finish("Enter did not end editing");
    }
    if (!xdotool("key Escape") || !await([&] { return back.load(); })) return finish("Escape was not the back key");
    constexpr int kWheelDown = 5;
    if (!click(250, 100, kWheelDown) || !await([&] { return scrolled.load(); }))
      return finish("the wheel did not scroll");

    // Made wider, the window keeps the picture's proportions between two bands.
    if (!xdotool("windowsize --sync " + window + " 640 480")) return finish("the window could not be resized");
    if (!click(260, 105) || !await([&] { return taps == 2; })) return finish("the click after resizing was not taken");
    finish("");
  });

  const auto until = steady_clock::now() + kLongest;
  window.run(stage, [&] {
    scrolled = list.offset() > 0;
    return !finished && steady_clock::now() < until;
  });
  player.join();

  EXPECT_EQ(failure, "");
  EXPECT_EQ(field.text(), "Zhao Yu");
  EXPECT_THAT(log.reports(), testing::IsEmpty());
}

/// What a field holds and shows, as the game thread last saw it.
class FieldState {
 public:
  void see(const TextField& field) {
    const std::scoped_lock lock(mutex_);
    text_ = field.text();
    shown_ = field.shownText();
    editing_ = field.isEditing();
  }
  bool is(std::string_view text, std::string_view shown) const {
    const std::scoped_lock lock(mutex_);
    return text_ == text && shown_ == shown;
  }
  /// Whether something is being composed at the caret, which stands after `before`.
  bool composes(std::string_view text, std::string_view before) const {
    const std::scoped_lock lock(mutex_);
    return text_ == text && shown_.size() > text_.size() && shown_.starts_with(before) &&
           shown_.ends_with(text_.substr(before.size()));
  }
  std::string shown() const {
    const std::scoped_lock lock(mutex_);
    return shown_;
  }
  std::string text() const {
    const std::scoped_lock lock(mutex_);
    return text_;
  }
  bool editing() const {
    const std::scoped_lock lock(mutex_);
    return editing_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
  std::string shown_;
  bool editing_ = false;
};

// Typed in pinyin, a name is composed at the caret and goes into the text only once the input method commits it.
TEST(RealWindow, TakesChineseFromTheInputMethod) {
  const char* module = std::getenv("SDL_IM_MODULE");
  if (module == nullptr || std::string_view(module) != "ibus") GTEST_SKIP() << "no input method is running";
  TemporaryFolder folder;
  Log log{[](std::string_view line) { std::fputs(std::string(line).append("\n").c_str(), stderr); }};
  const AssetLoader assets{AssetLoader::shippedFolder(), folder.path()};
  WindowBackend window(kTitle, Size{320, 480});
  Stage stage(window, assets, log);

  TextField& field = stage.root().add<TextField>();
  field.setSize({400, 60});
  field.setPosition(320, 400);
  field.setText("将军");
  FieldState seen;

  std::string failure = "the player did not finish";
  std::atomic<bool> finished = false;
  std::thread player([&] {
    const auto finish = [&](const std::string& what) {
      failure = what.empty()
                    ? what
                    : fmt::format("{} (the field held \"{}\" and showed \"{}\")", what, seen.text(), seen.shown());
      finished = true;
    };
    const auto found = findWindow();
    if (!found) return finish("the window was not found");
    const std::string& id = *found;
    const auto keys = [&](const std::string& names) { return xdotool("key --delay 60 " + names).has_value(); };
    const auto type = [&](const std::string& letters) { return xdotool("type --delay 60 " + letters).has_value(); };

    if (!xdotool("windowfocus --sync " + id)) return finish("the window took no focus");
    if (!xdotool(fmt::format("mousemove --window {} 160 280 click 1", id)) || !await([&] { return seen.editing(); })) {
      return finish("the field did not begin editing");
    }
    if (!keys("Left")) return finish("the caret did not move");
    // Until the engine has started, letters go straight into the text. Either way Backspace takes a letter back.
    bool composing = false;
    for (const auto until = steady_clock::now() + kEngineStart; !composing && steady_clock::now() < until;) {
      // The daemon gives the chosen engine to the field that has the focus. It reports a failure where it cannot set
      // the keyboard layout, which does not matter here.
      run("ibus engine libpinyin >/dev/null 2>&1");
      if (!type("a") || !await([&] { return seen.shown() != "将军"; })) return finish("the probe was not taken");
      composing = seen.composes("将军", "将");
      if (!keys("BackSpace") || !await([&] { return seen.is("将军", "将军"); })) return finish("the probe stayed");
      if (!composing) std::this_thread::sleep_for(seconds(1));
    }
    if (!composing) return finish("the input method composed nothing");
    if (!type("zhaoyun") || !await([&] { return seen.composes("将军", "将"); })) {
      return finish("the composition did not show at the caret");
    }
    const std::string composed = seen.shown();
    if (!keys("BackSpace") || !await([&] { return seen.composes("将军", "将") && seen.shown() != composed; })) {
      return finish("Backspace did not edit the composition");
    }
    if (!type("n") || !keys("space") || !await([&] { return seen.is("将赵云军", "将赵云军"); })) {
      return finish("the space did not commit the name");
    }
    if (!type("ma") || !await([&] { return seen.composes("将赵云军", "将赵云"); })) {
      return finish("the second composition did not show");
    }
    if (!keys("Return") || !await([&] {
          const std::string text = seen.text();
          return text.size() > std::string_view("将赵云军").size() && text.starts_with("将赵云") &&
                 text.ends_with("军") && seen.shown() == text;
        })) {
      return finish("Enter did not commit the composition");
    }
    if (seen.editing() && (!keys("Return") || !await([&] { return !seen.editing(); }))) {
      return finish("Enter did not end editing");
    }
    finish("");
  });

  const auto until = steady_clock::now() + kEngineStart + kLongest;
  window.run(stage, [&] {
    seen.see(field);
    return !finished && steady_clock::now() < until;
  });
  player.join();

  EXPECT_EQ(failure, "");
  EXPECT_THAT(log.reports(), testing::IsEmpty());
}

/// The largest block that SDL has asked for since `watchSdlMemory`. SDL's own functions are the C library's, so these
/// may free what those allocated.
std::atomic<std::size_t> largestSdlBlock{0};

void noteBlock(std::size_t size) {
  std::size_t seen = largestSdlBlock.load();
  while (size > seen && !largestSdlBlock.compare_exchange_weak(seen, size)) {
  }
}

void watchSdlMemory() {
  largestSdlBlock = 0;
  SDL_SetMemoryFunctions(
      [](std::size_t size) {
        noteBlock(size);
        return std::malloc(size);
      },
      [](std::size_t count, std::size_t size) {
        noteBlock(count * size);
        return std::calloc(count, size);
      },
      [](void* block, std::size_t size) {
        noteBlock(size);
        return std::realloc(block, size);
      },
      std::free);
}

/// The number of pixels in which the window differs from a whole painting of the frame that it shows.
int unlikeAWholePainting(SdlRenderer& renderer) {
  const Bitmap kept = renderer.capture();
  renderer.refresh();
  const Bitmap whole = renderer.capture();
  if (kept.empty() || kept.width != whole.width || kept.height != whole.height) return -1;
  int unlike = 0;
  for (std::size_t i = 0; i < kept.pixels.size(); ++i) unlike += kept.pixels[i] == whole.pixels[i] ? 0 : 1;
  return unlike;
}

TEST(RealWindow, PaintsOnlyWhatChangesAndShowsWhatAWholePaintingWould) {
  // At the design size, and at another, where every picture is stretched.
  for (const auto& [driver, size] : {std::pair{"software", kDesignSize},
                                     {"software", Size{600, 900}},
                                     {"opengl", kDesignSize},
                                     {"opengl", Size{600, 900}}}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    TemporaryFolder folder;
    Log log{[](std::string_view line) { std::fputs(std::string(line).append("\n").c_str(), stderr); }};
    const AssetLoader assets{AssetLoader::shippedFolder(), folder.path()};
    WindowBackend window(kTitle, size);
    Stage stage(window, assets, log);
    auto& renderer = static_cast<SdlRenderer&>(window.renderer());

    stage.root().add<ImageView>("images/home_town.png").setPosition(320, 480);
    auto& clouds = stage.root().add<ImageView>("images/game_enter_cloud.png");
    auto& blossom = stage.root().add<ImageView>("flower-1.png");
    // Still, and stretched, under the blossom's way.
    auto& stone = stage.root().add<ImageView>("pigeon_2.png");
    stone.setPosition(150, 230);
    stone.setScale(1.37);
    auto& glow = stage.root().add<Panel>(Size{120, 80}, Color{217, 169, 63});
    stage.root().add<Panel>(Size{640, 960}, Color{0, 0, 0, 150});
    auto& pigeon = stage.root().add<ImageView>("pigeon_1.png");
    // Grows far beyond the screen, as a picture does that flies at the player.
    auto& looming = stage.root().add<ImageView>("pigeon_2.png");
    looming.setPosition(560, 120);
    looming.setOpacity(90);
    clouds.setPosition(200, 700);
    glow.setPosition(300, 300);
    stage.draw();
    watchSdlMemory();
    const std::int64_t before = renderer.framesDrawn();
    for (int frame = 1; frame <= 30; ++frame) {
      clouds.setX(200 + frame * 0.7);
      blossom.setPosition(100 + frame * 3, 200 + frame * 2);
      blossom.setRotation(frame * 0.4);
      glow.setOpacity(static_cast<std::uint8_t>(100 + frame * 2));
      pigeon.setPosition(400 - frame, 600);
      pigeon.setScale(1 + frame * 0.01);
      looming.setScale(1 + frame * frame * 0.1);
      stage.draw();
      ASSERT_EQ(unlikeAWholePainting(renderer), 0) << driver << " at " << size.width << ", frame " << frame;
      ASSERT_LE(renderer.preparedBytes(), PreparedPictures::kMostBytes) << driver << ", frame " << frame;
      // Stretching the part that is seen takes no picture larger than the screen.
      ASSERT_LE(largestSdlBlock.load(), static_cast<std::size_t>(size.width * size.height * 4 * 2))
          << driver << ", frame " << frame;
    }
    EXPECT_GT(renderer.framesDrawn() - before, 20) << driver;
    EXPECT_THAT(log.reports(), testing::IsEmpty());
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  SDL_SetMemoryFunctions(std::malloc, std::calloc, std::realloc, std::free);
}

TEST(RealWindow, GivesBackWithinTwoSecondsWhatWasFreedWithoutGrowing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory for itself";
#endif
  WindowBackend window(kTitle, Size{320, 480});
  // Blocks smaller than those that are mapped on their own, as a closed popup's texts and records are.
  constexpr std::size_t kBlock = std::size_t{16} << 10;
  std::vector<std::unique_ptr<char[]>> blocks(1600);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(kBlock);
    std::memset(block.get(), 1, kBlock);
  }
  window.returnFreedMemory();
  const double held = residentMegabytes();
  blocks.clear();
  for (int frame = 0; frame < 2 * Stage::kStepsPerSecond; ++frame) window.returnFreedMemory();
  EXPECT_LT(residentMegabytes(), held - 20);
}

}  // namespace
}  // namespace tripod
