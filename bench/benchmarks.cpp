#include "benchmarks.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bare_frame.h"
#include "engine/stage.h"
#include "engine/widgets/free_scrolling_widget.h"
#include "rig.h"
#include "shell/loading.h"
#include "shell/params/battle_params.h"
#include "shell/window_factory.h"

namespace tripod {
namespace {

using benchmark::State;
using Scene = void (Rig::*)();
using ListScene = void (Rig::*)(int rows);

// Counts are fixed, so that a benchmark and its floor draw the very same frames.
constexpr int kFrames = 120;
constexpr int kBattleFrames = 600;
constexpr int kOpenings = 10;
constexpr int kAmbientSeconds = 10;

/// Keeps the clock of a benchmark still while it lives.
class Untimed {
 public:
  explicit Untimed(State& state) : state_(state) { state_.PauseTiming(); }
  ~Untimed() { state_.ResumeTiming(); }

 private:
  State& state_;
};

double cpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double residentMegabytes() {
  double size = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The share of the pixels in which the window plainly differs from the engine's own drawing of the last frame. A pixel
/// is alike when the window has one like it within a pixel of its place, since SDL and the engine sample a turned
/// picture's edges a pixel apart.
double shareUnlikeTheEngine(SdlRenderer& renderer) {
  constexpr int kPlainDifference = 32;
  Bitmap bare(static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height));
  SDL_RenderReadPixels(renderer.sdl().get(), nullptr, SDL_PIXELFORMAT_RGBA32, bare.pixels.data(), bare.width * 4);
  renderer.refresh();
  const Bitmap own = renderer.capture();
  const auto alikeNearby = [&](int x, int y) {
    const int green = own.at(x, y).g;
    for (int row = std::max(0, y - 1); row <= std::min(bare.height - 1, y + 1); ++row) {
      for (int column = std::max(0, x - 1); column <= std::min(bare.width - 1, x + 1); ++column) {
        if (std::abs(green - bare.at(column, row).g) <= kPlainDifference) return true;
      }
    }
    return false;
  };
  double unlike = 0;
  for (int y = 0; y < own.height; ++y) {
    for (int x = 0; x < own.width; ++x) {
      if (!alikeNearby(x, y)) ++unlike;
    }
  }
  return unlike / static_cast<double>(bare.pixels.size());
}

void noteSlowest(State& state, double start) {
  constexpr double kFrameMilliseconds = 16;
  const double spent = cpuMilliseconds() - start;
  state.counters["slowest_ms"] = std::max<double>(state.counters["slowest_ms"], spent);
  state.counters["over_16_ms"] += spent > kFrameMilliseconds ? 1 : 0;
}

void countQuads(State& state, Rig& rig) {
  state.counters["quads"] +=
      static_cast<double>(rig.renderer().frame().size()) / static_cast<double>(state.max_iterations);
}

void memoryInBattle(State& state) {
  malloc_trim(0);
  Rig rig;
  rig.showBattle();
  double most = 0;
  for (auto _ : state) {
    rig.frame();
    most = std::max(most, residentMegabytes());
  }
  require(rig.game().window() == kBattleWindow, "a battle");
  state.counters["figure"] = most;
}

void memoryGrowth(State& state) {
  // Ten, so that the hundredth change and the thousandth end on the same screen.
  constexpr std::array kTour{"hero_info", "adventure", "equipment_list", "troops_manage", "army_hire", "activity",
                             "rewards",   "vip",       "setup",          "main"};
  constexpr std::size_t kWarmChanges = 100;
  malloc_trim(0);
  Rig rig;
  rig.showHome();
  std::size_t changes = 0;
  for (auto _ : state) {
    const char* window = kTour[changes % kTour.size()];
    rig.game().open(window);
    rig.frame();
    require(rig.game().window() == window, "the screen to change");
    if (++changes == kWarmChanges) state.counters["MB_at_100"] = residentMegabytes();
  }
  state.counters["MB_at_1000"] = residentMegabytes();
  state.counters["figure"] = 100 * (state.counters["MB_at_1000"] / state.counters["MB_at_100"] - 1);
}

void stillScreen(State& state) {
  Rig rig;
  rig.showEquipment(20);
  rig.game().get<WindowFactory>().showTopNotice(false);  // Its text moves.
  rig.settle();
  const std::int64_t before = rig.renderer().framesDrawn();
  for (auto _ : state) {
    rig.game().frames(1);
    rig.game().client().stage().draw();
  }
  state.counters["figure"] = static_cast<double>(rig.renderer().framesDrawn() - before);
}

/// One second of a screen as the window shows it: each frame is stepped, and drawn only where it has changed. Ten
/// seconds in all, so that the flights of pigeons and the marquee's texts come and go.
void ambientSecond(State& state, Scene show) {
  Rig rig;
  (rig.*show)();
  Stage& stage = rig.game().client().stage();
  rig.renderer().paintWholeFrames(false);
  const std::int64_t before = rig.renderer().framesDrawn();
  for (auto _ : state) {
    for (int frame = 0; frame < Stage::kStepsPerSecond; ++frame) {
      rig.game().frames(1);
      stage.draw();
    }
  }
  require(rig.renderer().framesDrawn() > before, "something to move");
  state.counters["frames_drawn"] =
      static_cast<double>(rig.renderer().framesDrawn() - before) / static_cast<double>(state.iterations());
}

void wholeFrame(State& state, Scene show) {
  Rig rig;
  (rig.*show)();
  for (auto _ : state) {
    const double start = cpuMilliseconds();
    rig.frame();
    noteSlowest(state, start);
    countQuads(state, rig);
  }
}

void bareFrame(State& state, Scene show) {
  constexpr double kMostUnlike = 0.01;
  Rig rig;
  (rig.*show)();
  std::optional<BareFrame> bare;
  for (auto _ : state) {
    {
      const Untimed untimed(state);
      rig.frame();
      countQuads(state, rig);
      bare.emplace(rig.renderer());
    }
    const double start = cpuMilliseconds();
    bare->draw();
    noteSlowest(state, start);
  }
  require(shareUnlikeTheEngine(rig.renderer()) < kMostUnlike, "the floor to draw the same picture");
}

/// Both lists move at one pace. The short one turns round at its ends, while the long one keeps meeting new rows.
void scroll(State& state, ListScene show, int rows) {
  constexpr double kPointsPerFrame = 30;
  Rig rig;
  (rig.*show)(rows);
  auto& list = dynamic_cast<FreeScrollingWidget&>(rig.game().find("sv_items"));
  require(list.maxOffset() > 0, "a list that scrolls");
  list.scrollToPercent(50);
  double pace = kPointsPerFrame;
  for (auto _ : state) {
    if (list.offset() + pace < 0 || list.offset() + pace > list.maxOffset()) pace = -pace;
    list.scrollTo(list.offset() + pace);
    rig.frame();
    countQuads(state, rig);
  }
}

/// A screen of pages builds them under the busy overlay in the frames that follow its entry.
bool isOpen(Rig& rig, const char* window) {
  return rig.game().window() == window && !rig.game().get<Loading>().display();
}

/// The tap, and the frames until the screen is there. Apart, so that callgrind can count it: `openOnce`, and
/// `openFirst` for a run's first opening.
[[gnu::noinline]] void openOnce(Rig& rig, Vec2 spot, const char* window) {
  constexpr int kMostFrames = 10;
  rig.game().client().stage().touchDown(spot);
  rig.game().client().stage().touchUp(spot);
  for (int frame = 0; frame < kMostFrames && (frame == 0 || !isOpen(rig, window)); ++frame) rig.frame();
}

[[gnu::noinline]] void openFirst(Rig& rig, Vec2 spot, const char* window) {
  openOnce(rig, spot, window);
}

/// Always from the home screen, whose opening drops the other screen's textures. A run's first opening also has to
/// decode the pictures, so it is given apart.
void openScreen(State& state, Scene home, const char* button, const char* window) {
  Rig rig;
  (rig.*home)();
  const Vec2 spot = rig.game().find(button).worldBox().center();
  const auto goBack = [&] {
    require(isOpen(rig, window), "the tap to open the screen");
    rig.game().tap("bottom/btn_1");
    rig.settle();
  };

  const double start = cpuMilliseconds();
  openFirst(rig, spot, window);
  state.counters["first_ms"] = cpuMilliseconds() - start;
  goBack();
  for (auto _ : state) {
    openOnce(rig, spot, window);
    const Untimed untimed(state);
    countQuads(state, rig);
    goBack();
  }
}

void startClient(State& state) {
  Rig rig;
  for (auto _ : state) {
    rig.makeClient().start();
    rig.frame();

    const Untimed untimed(state);
    require(!rig.renderer().frame().empty(), "a first frame");
    rig.endClient();
  }
}

template <typename... Arguments>
auto* add(const char* name, int iterations, Arguments... arguments) {
  return benchmark::RegisterBenchmark(name, arguments...)->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerBenchmarks() {
  // Memory comes first, before other benchmarks have left their traces in the heap.
  add("memory/battle", kBattleFrames, memoryInBattle)->Repetitions(1);
  add("memory/growth", 1000, memoryGrowth)->Repetitions(1);
  add("still/frames", kBattleFrames, stillScreen)->Repetitions(1);
  add("ambient/home", kAmbientSeconds, ambientSecond, &Rig::showHome);
  add("ambient/start", kAmbientSeconds, ambientSecond, &Rig::showStart);
  add("frame/home", kFrames, wholeFrame, &Rig::showHome);
  add("floor/home", kFrames, bareFrame, &Rig::showHome);
  add("frame/lineup", kFrames, wholeFrame, &Rig::showLineup);
  add("floor/lineup", kFrames, bareFrame, &Rig::showLineup);
  add("frame/battle", kBattleFrames, wholeFrame, &Rig::showBattle);
  add("floor/battle", kBattleFrames, bareFrame, &Rig::showBattle);
  add("frame/battle_v2", kBattleFrames, wholeFrame, &Rig::showCallbackBattle);
  add("floor/battle_v2", kBattleFrames, bareFrame, &Rig::showCallbackBattle);
  add("frame/battle_v3", kBattleFrames, wholeFrame, &Rig::showQueueBattle);
  add("floor/battle_v3", kBattleFrames, bareFrame, &Rig::showQueueBattle);
  add("frame/duel", kBattleFrames, wholeFrame, &Rig::showDuel);
  add("floor/duel", kBattleFrames, bareFrame, &Rig::showDuel);
  add("scroll/20", 2 * kFrames, scroll, &Rig::showEquipment, 20);
  add("scroll/10000", 2 * kFrames, scroll, &Rig::showEquipment, 10'000);
  add("scroll/legion/20", 2 * kFrames, scroll, &Rig::showLegion, 20);
  add("scroll/legion/10000", 2 * kFrames, scroll, &Rig::showLegion, 10'000);
  add("scroll/chat/20", 2 * kFrames, scroll, &Rig::showChat, 20);
  add("scroll/chat/10000", 2 * kFrames, scroll, &Rig::showChat, 10'000);
  add("scroll/bag/20", 2 * kFrames, scroll, &Rig::showBag, 20);
  add("scroll/bag/10000", 2 * kFrames, scroll, &Rig::showBag, 10'000);
  add("scroll/heroes/20", 2 * kFrames, scroll, &Rig::showHeroList, 20);
  add("scroll/heroes/10000", 2 * kFrames, scroll, &Rig::showHeroList, 10'000);
  add("open/lineup", kOpenings, openScreen, &Rig::showHome, "bottom/btn_2", "hero_info");
  add("open/equipment", kOpenings, openScreen, &Rig::showHome, "sv_buttons_2/btn_2", "equipment_list");
  add("open/legion", kOpenings, openScreen, &Rig::showHomeAsLeader, "btn_legion", "juntuan");
  add("open/mail", kOpenings, openScreen, &Rig::showHome, "btn_mail", "mail");
  add("start/client", kOpenings, startClient);
}

}  // namespace tripod
