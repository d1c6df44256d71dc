#include "StageBench.h"

namespace
{
void combStatic (benchmark::State& state)
{
    stagebench::run (state, { { { "comb_feedback", 0.6f }, { "comb_freq", 0.4f } }, {}, [] (BlockValues& v) { v.combLfoMode = 3; } },
                     &BCAP::applyComb);
}

// The LFO on frequency and feedback moves the delay and the loop gain every sample.
void combSwept (benchmark::State& state)
{
    stagebench::run (state, { { { "comb_feedback", 0.6f }, { "comb_freq", 0.4f } }, { LfoId::comb }, [] (BlockValues& v) { v.combLfoMode = 2; } },
                     &BCAP::applyComb);
}
BENCHMARK (combStatic)->Unit (benchmark::kMicrosecond);
BENCHMARK (combSwept)->Unit (benchmark::kMicrosecond);
} // namespace
