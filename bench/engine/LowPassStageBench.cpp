/*
 * Times the low-pass stage with a 3000 Hz cut-off in two cases: LFO mode 3 holds the filter, and
 * mode 2 sweeps it.
 */
#include "StageBench.h"

namespace
{
void lowPassStatic (benchmark::State& state)
{
    stagebench::run (state, { { { "lp_cut", 3000.0f } }, {}, [] (BlockValues& v) { v.lpfLfoMode = 3; } }, &BCAP::applyLowPass);
}

// Unlike the static case, this one lists the low-pass LFO and sets mode 2.
void lowPassSwept (benchmark::State& state)
{
    stagebench::run (state, { { { "lp_cut", 3000.0f } }, { LfoId::lpf }, [] (BlockValues& v) { v.lpfLfoMode = 2; } }, &BCAP::applyLowPass);
}
BENCHMARK (lowPassStatic)->Unit (benchmark::kMicrosecond);
BENCHMARK (lowPassSwept)->Unit (benchmark::kMicrosecond);
} // namespace
