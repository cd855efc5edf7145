/*
 * Feeds standard input to one Driver, line by line, skipping blank lines and flushing each answer
 * so that a waiting program gets it at once. Failed commands are answered and the loop goes on; a
 * failed start ends with exit code 1.
 */
#include <iostream>

#include "app/command_line.h"
#include "base/text.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "realm/command_line.h"

int main(int argc, char** argv) {
  using namespace tripod;

  DriverOptions options;
  // Filled by the shared client options, but not read here.
  std::optional<Size> ignoredSize;
  CLI::App program("Plays the real client without a window: one command a line in, one JSON line for each out.");
  addClientOptions(program, options.native, ignoredSize);
  realm::addOptions(program, options.realm);
  CLI11_PARSE(program, argc, argv);

  try {
    Driver driver(options);
    driver.start();
    for (std::string line; std::getline(std::cin, line);) {
      if (!trim(line).empty()) std::cout << runCommand(driver, line).dump() << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
