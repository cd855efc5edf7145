#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "realm/server.h"

namespace {

/// Runs the servers until the process is told to stop.
void serve(const tripod::realm::Options& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const tripod::realm::Server server(options);
  std::cout << server.url() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  tripod::realm::Options options{.port = 8360, .seed = std::random_device()()};
  CLI::App app("Stand-in login, game and file servers for Tripod, on loopback. Prints their base URL.");
  app.add_option("--port", options.port, "The port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--state", options.stateFile, "The file that keeps accounts and characters");
  app.add_option("--static", options.staticFolder, "A folder of asset packs and patch files")
      ->check(CLI::ExistingDirectory);
  app.add_option("--now", options.now, "The server time at the start, in seconds since the epoch");
  app.add_option("--seed", options.seed, "The seed of the dice");
  app.add_flag("--veteran", options.veteran, "New characters start at level 60, rich, with a wide collection");
  CLI11_PARSE(app, argc, argv);

  try {
    serve(options);
  } catch (const std::exception& error) {
    std::cerr << "tripod-realm: " << error.what() << '\n';
    return 1;
  }
}
