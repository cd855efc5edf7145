/*
 * Binds the flags straight to the fields of an `Options`: parsing writes into that object, so it
 * must outlive the parse, and a flag that is not given leaves its field as it was.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "realm/options.h"

namespace tripod::realm {

/// The stand-in's options, which the driver takes too.
inline void addOptions(CLI::App& program, Options& options) {
  program.add_option("--port", options.port, "The port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  // The path is not checked, unlike the folder below, so parsing accepts a file that does not
  // exist yet.
  program.add_option("--state", options.stateFile, "The file that keeps accounts and characters");
  program.add_option("--static", options.staticFolder, "A folder of asset packs and patch files")
      ->check(CLI::ExistingDirectory);
  program.add_option("--now", options.now, "The server time at the start, in seconds since the epoch");
  program.add_option("--seed", options.seed, "The seed of the dice");
  program.add_flag("--veteran", options.veteran, "New characters start at level 60, rich, with a wide collection");
  program
      .add_option("--replay-rules", options.replayRules,
                  "Stored fights follow today's rules (0) or those of an earlier battle screen (1, 2)")
      ->check(CLI::Range(0, 2));
}

}  // namespace tripod::realm
