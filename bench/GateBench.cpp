/*
 * Times the gate stage alone, with the block value gate set to 0.5.
 */
#include "bench/StageBench.h"

namespace
{
void gateStage (benchmark::State& state)
{
    StageBench bench (state);
    bench.values.gate = 0.5f;
    bench.run (state, [] (BCAP& p, auto& buffer, const BlockValues& v) { p.applyGate (buffer, v); });
}
STAGE_BENCHMARK (gateStage);
} // namespace
