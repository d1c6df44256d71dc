#include "StageBench.h"

namespace
{
void highPassStatic (benchmark::State& state)
{
    stagebench::run (state, { { { "hp_cut", 300.0f } }, {}, [] (BlockValues& v) { v.hpfLfoMode = 3; } }, &BCAP::applyHighPass);
}

// The LFO on cut-off and resonance recomputes the filters every sample.
void highPassSwept (benchmark::State& state)
{
    stagebench::run (state, { { { "hp_cut", 300.0f } }, { LfoId::hpf }, [] (BlockValues& v) { v.hpfLfoMode = 2; } }, &BCAP::applyHighPass);
}
BENCHMARK (highPassStatic)->Unit (benchmark::kMicrosecond);
BENCHMARK (highPassSwept)->Unit (benchmark::kMicrosecond);
} // namespace
