/*
 * Starts the servers from the command line's options, prints their URL and waits for SIGINT or
 * SIGTERM.
 */
#include <csignal>
#include <iostream>
#include <random>

#include "realm/command_line.h"
#include "realm/server.h"

namespace {

/// Runs the servers until the process is told to stop.
void serve(const tripod::realm::Options& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked before the server exists, so that threads it starts inherit the mask and the signal
  // waits for `sigwait`. Returning from there lets the server's destructor run.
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
  tripod::realm::addOptions(app, options);
  CLI11_PARSE(app, argc, argv);

  try {
    serve(options);
  } catch (const std::exception& error) {
    std::cerr << "tripod-realm: " << error.what() << '\n';
    return 1;
  }
}
