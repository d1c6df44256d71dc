/*
 * Times the reverb stage alone, with size and mix both at 0.5 in its block values.
 */
#include "bench/StageBench.h"

namespace
{
void reverbStage (benchmark::State& state)
{
    StageBench bench (state);
    bench.values.reverbSize = 0.5f;
    bench.values.reverbMix = 0.5f;
    bench.run (state, [] (BCAP& p, auto& buffer, const BlockValues& v) { p.applyReverb (buffer, v); });
}
STAGE_BENCHMARK (reverbStage);
} // namespace
