#pragma once

namespace tripod {

/// A benchmark's result is its CPU time in milliseconds, unless it sets a counter named "figure".
void registerBenchmarks();
/// Reading the largest reply, beside the plain parser that it is measured against.
void registerJsonBenchmarks();
/// The stand-in under a crowd of clients, some of them slow.
void registerCrowdBenchmark();

}  // namespace tripod
