// What this process holds in memory, for the tests that play in a real window.

#pragma once

#include <unistd.h>

#include <fstream>

namespace tripod {

inline double residentMegabytes() {
  double size = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace tripod
