/*
 * Times the reverb stage alone with size and mix both at 0.5.
 */
#include "bench/engine/StageBench.h"

namespace
{
void reverbStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.reverbSize = v.reverbMix = 0.5f; } }, &BCAP::applyReverb);
}
BENCHMARK (reverbStage)->Unit (benchmark::kMicrosecond);
} // namespace
