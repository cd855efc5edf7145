/*
 * Reads the options, then builds the window and the client and runs the frame loop until the quit
 * hook clears a flag.
 */
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/start.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/sdl/window_backend.h"
#include "shell/client.h"

namespace tripod {
namespace {

void play(const NativeSettings& settings, std::optional<Size> size) {
  // Locals are destroyed in reverse order, so the client goes before the window, clock and log
  // that it was given.
  WindowBackend window("鼎足", size);
  const SystemClock clock;
  Log log;
  Client client({window, clock, log, std::random_device()()}, settings, nullptr);

  bool running = true;
  wireClient(client);
  client.native().hooks().quit = [&running] { running = false; };
  startClient(client);
  window.run(client.stage(), [&] {
    client.native().poll();
    return running;
  });
}

}  // namespace
}  // namespace tripod

int main(int argc, char** argv) {
  tripod::NativeSettings settings;
  std::optional<tripod::Size> size;
  CLI::App program("Tripod, a Three Kingdoms strategy card game.");
  tripod::addClientOptions(program, settings, size);
  // Returns from `main` on a bad option, and after `--help` or `--version`, before any window
  // opens.
  CLI11_PARSE(program, argc, argv);

  try {
    tripod::play(settings, size);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
