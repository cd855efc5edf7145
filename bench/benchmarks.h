#pragma once

namespace tripod {

/// A benchmark's result is its CPU time in milliseconds, unless it sets a counter named "figure".
void registerBenchmarks();

}  // namespace tripod
