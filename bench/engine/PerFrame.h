#pragma once

#include <benchmark/benchmark.h>

// The time each stereo frame took, as a counter Google Benchmark prints in seconds with an SI
// prefix ("1.46us" per frame).
inline void reportTimePerFrame (benchmark::State& state, int framesPerIteration)
{
    state.counters["time_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * framesPerIteration,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
